/*
 * Prices and carries out the purchase of soldier levels. Offer cuts the request to the levels
 * left, sums their cost and applies the discount; Check and Execute both go through it, so the
 * price tested is the price paid.
 */
#include "battle/barrack/upgrade_soldier_levels.hpp"

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr float kLevelsPerStep = 10;
constexpr float kDearerPerKind = 0.5f;

const UpgradeArmiesStats::UpgradeSoldierStat& Table() {
    return PullSourceManager::commonData.upgradeArmiesStats.upgradeSoldierStats;
}

// -1 for a kind still locked, and for one that the record lacks.
int SavedLevel(int id) {
    const auto& levels = BattleDataManager::Instance->data.listUpgradedSolidersLevel;
    // The id must fit both the saved levels and the stats table, as Execute uses it for both.
    return id >= 0 && id < std::ssize(levels) && id < std::ssize(PullSourceManager::commonData.listSolidersStats)
               ? levels[id]
               : -1;
}

}  // namespace

int MoneyUpgradeAtLevel(int id, int level) {
    // With a base of 100, kind 2 costs (2 * 0.5 + 1) * 100 = 200 at level 0.
    const float perKind = (ToFloat(id) * kDearerPerKind + 1) * ToFloat(Table().moneyUpgradeBase);
    // The division is in floats, so each level counts: that kind costs 300 at level 5 and 600 at
    // level 20.
    return ToInt((ToFloat(level) / kLevelsPerStep + 1) * perKind);
}

Number TotalMoneyUpgradeAtLevel(int id, int startLevel, int totalLevel) {
    Number total;
    // The end is excluded: starting at level 3 with 2 levels adds the steps from 3 and from 4.
    for (int level = startLevel; level < startLevel + totalLevel; ++level)
        total.AddNumberSelf(MoneyUpgradeAtLevel(id, level));
    return total;
}

int LevelToMax(int id) {
    const int level = SavedLevel(id);
    // A saved level above the table's maximum gives 0, not a negative count.
    return level < 0 ? 0 : std::max(Table().maxLevel - level, 0);
}

SoldierLevelsOffer Offer(const UpgradeSoldierLevels& action) {
    // A negative request becomes 0, which also keeps the clamp's upper bound from falling below
    // its lower one.
    const int levels = std::clamp(LevelToMax(action.id), 0, std::max(action.levels, 0));
    if (levels == 0) return {};
    const Number total = TotalMoneyUpgradeAtLevel(action.id, SavedLevel(action.id), levels);
    // The buff is a percentage: 20 becomes 0.2, and a total of 1000 is sold for 800.
    const float discount = BuffManager::DecreaseArmyUpgradeMoney.GetBuffTotal() / 100;
    return {levels, total, total.Subtract(total.Multiply(discount))};
}

Refusal Check(const UpgradeSoldierLevels& action) {
    if (SavedLevel(action.id) < 0) return Refusal::locked;
    const SoldierLevelsOffer offer = Offer(action);
    if (offer.levels == 0) return Refusal::maxed;
    const Currency price{CurrencyType::gold, offer.price};
    if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

int Execute(const UpgradeSoldierLevels& action) {
    if (Check(action)) return 0;
    // Taken before the level is raised, since afterwards Offer would price the following levels.
    const SoldierLevelsOffer offer = Offer(action);
    UserAssetManager::Instance->SubtractCurrenciesUser({CurrencyType::gold, offer.price}, false, false);
    BattleDataManager& army = *BattleDataManager::Instance;
    army.GetSoliderStats(action.id).UpgradeSoliderLv(offer.levels);
    // The saved level rises by the same count that was just passed to the soldier's stats, which
    // keeps the two in step.
    army.data.listUpgradedSolidersLevel[action.id] += offer.levels;
    UserAssetManager::Instance->AddExp(PullSourceManager::commonData.actionExp.Multiply(ToFloat(offer.levels)));
    PlayerActions::Tell({PlayerActionKind::upgradeSoldierLevels, action.id, offer.levels});
    return offer.levels;
}

}  // namespace wk
