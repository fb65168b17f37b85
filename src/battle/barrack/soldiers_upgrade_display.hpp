// The barrack's soldier tab: a row for every kind that has fought, and the number of levels a tap buys.
#pragma once

#include <array>
#include <vector>

#include "battle/barrack/solider_upgrade_view.hpp"
#include "foundation/number/currency.hpp"

namespace wk {

class ScrollView;

class SoldiersUpgradeDisplay : public Component {
public:
    static constexpr int kKinds = 9;

    Ref<Node> panelSoliderUpgrade;
    Ref<Node> noSoliderUpgradeObj;
    std::array<Ref<SoliderUpgradeView>, kKinds> listSolidersUpgrade;
    std::array<Ref<KitButton>, 4> multipleUpgradeBtn;
    std::vector<Number> totalGoldUpgrade;  // by soldier id: the next purchase, before the discount
    std::vector<Number> realGoldUpgrade;   // and after it
    int multipleUpgradeSoldier = 0;
    int soldiersAmount = 0;

    void InitPanel();
    void OnClickUpgradeBtn(int order);
    void OnClickMultipleUpgradeBtn(int orderNumber);
    void UpdateUnitUpgradedMoneyTotal(int order);
    void UpdateColorUpgradeBtn(int order);
    void UpdateColorAllUpgradeBtns(CurrencyType currencyType);
    void UpdateOnChangeMultipleUpgrade();
    // The levels one tap buys now.
    int RealNumberSoldierUpLevel(int id) const;

private:
    void OnBuild() override;
    void OnCreate() override;
    void SetoffAllHighLightMultipleBtn();
    void UpdateAllLevels();

    Ref<ScrollView> content;
};

}  // namespace wk
