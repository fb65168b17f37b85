// The city's bottom sheet. It shows one content at a time, while a spotlight lies on the thing concerned.
#pragma once

#include <array>

#include "city/data/building_data.hpp"
#include "city/data/resources_data.hpp"
#include "foundation/number/number.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {

class CanvasGroup;
class ResourceHouseManagerBase;

// By CurrencyType: in gold, or in diamonds.
using SitePrice = std::array<Number, 2>;

class BotViewPanel : public Singleton<BotViewPanel> {
public:
    // Set by the content, once the sheet is open. It runs once, when the sheet closes or is given another content.
    static inline Action OnExitPanel;

    bool isOpenBotViewPanel = false;
    Ref<ChangeTextLanguageControl> titleText;
    Ref<KitButton> closeBtn;

    // For a content's OnBuild, on a child of the sheet's node: a steel slab, of which the header covers the top 80.
    static Node& AddContent(Node& controller, std::string name, float height = 720);

    void OpenBotViewPanel(Node& panel, Action onDone = {});
    // The caller binds BuyBuildingBotViewPanel::buyFactoryBtn.
    void OpenBuildFactory(const Node& factory, const SitePrice& price, int type, int factoryNumber, int unlockLv);
    void OpenBuildMainTower(const Node& tw, BuildingType twType, const SitePrice& price);
    void OpenBuyResourcePanel(ResourceHouseManagerBase& house);
    void OnClickCloseBotViewPanel();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnDestroy() override;
    void UnDisplayAllPanel();
    // The spotlight and the sound for a resource house.
    void SetupResourcePanel(Vec2 position, ResourceHouseType houseType);
    void Spotlight(Vec2 position, int deltaHigh = 0);

    Ref<CanvasGroup> bgBotViewPanel;
    Ref<Node> topBg;
};

}  // namespace wk
