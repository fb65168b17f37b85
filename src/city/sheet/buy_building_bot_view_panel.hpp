// The bottom sheet's offer of a factory or a building, for gold or for diamonds.
#pragma once

#include "city/sheet/bot_view_panel.hpp"
#include "foundation/number/currency.hpp"

namespace wk {

class BuyBuildingBotViewPanel : public Singleton<BuyBuildingBotViewPanel> {
public:
    Ref<Node> bgBuildFactory;
    std::array<Ref<KitButton>, 2> buyFactoryBtn;  // gold and diamonds; whoever opens the sheet sets their listeners

    void OpenBuyFactoryPanel(const SitePrice& price, int type, int factoryNumber, int unlockLv);
    void OpenBuyMainTwPanel(const SitePrice& price, BuildingType towerType);

private:
    void OnBuild() override;
    void ShowOffer(const SitePrice& price, Sprite picture, bool isFactory);
    void UpdateBuyBtn();
    void UpdateBtnColor(CurrencyType type);

    SitePrice currentPrice;
    bool isLocked = false;  // below the site's level: its buttons only say so
    Ref<Image> ava;
    Ref<Node> descriptFactoryObj;
    Ref<ChangeTextLanguageControl> nameFactoryText;
    Ref<ChangeTextLanguageControl> tierFactoryText;
    Ref<ChangeTextLanguageControl> unlockText;
    Ref<ChangeTextLanguageControl> descriptionFactoryText;
    Ref<Node> descriptTwObj;
    Ref<ChangeTextLanguageControl> descriptionMainTwText;
};

}  // namespace wk
