// Sells the next level of a construction, for potions or for diamonds.
#pragma once

#include <array>

#include "city/data/construction_type.hpp"
#include "city/data/upgrade_detail.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

// Shows one construction's present and next values and offers its next level in each currency of
// kCurrencies. SetupDialog fills everything from a row and may be called again for the same row
// after a purchase, while UpdateBtnColor alone is enough when only the player's currencies change.
class UpgradedConstructionDialog : public DialogBase {
public:
    // This order binds buyBtn and prices: index 0 is potion and index 1 is diamond in both.
    static constexpr std::array kCurrencies{CurrencyType::potion, CurrencyType::diamond};

    std::array<Ref<KitButton>, kCurrencies.size()> buyBtn;

    void SetupDialog(UpgradeLvTw& upgradeLv);
    void UpdateBtnColor();

private:
    struct DetailBlock {
        Ref<Node> upgradeDetailObj;
        Ref<ChangeTextLanguageControl> currentValueName;
        Ref<ChangeTextLanguageControl> nextValueName;
        Ref<Text> currentValueText;
        Ref<Text> nextValueText;
    };

    static constexpr float kHeightWithOneDetail = 1330;
    // Serves both as the step between blocks and as the panel's growth for a second one.
    static constexpr float kDetailHeight = 200;

    void OnBuild() override;
    static DetailBlock BuildDetail(Node& parent, int order);

    void SetInfor(const UpgradeLvTw& upgradeLv);
    void UpdateUpgradeDetail(const std::vector<UpgradeDetail>& rows);
    void UpdateRequireAndPrice(ConstructionType construction);
    void OnClickBuyBtn(UpgradeLvTw& upgradeLv, CurrencyType currency);
    void UpgradeConstruction(UpgradeLvTw& upgradeLv);

    Ref<Image> constructionAva;
    Ref<Text> nameAndLevelText;
    Ref<Node> upgradeEffectPos;
    Ref<ChangeTextLanguageControl> descriptionDetail;
    std::array<DetailBlock, 2> details;
    Ref<Node> requireObj;
    Ref<ChangeTextLanguageControl> requireText;

    // False until UpdateRequireAndPrice has run, so a tint before that shows no button as
    // affordable.
    bool isEligibleUpgrade = false;
    std::array<Currency, kCurrencies.size()> prices;
};

}  // namespace wk
