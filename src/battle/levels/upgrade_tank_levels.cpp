/*
 * Prices, checks and carries out two actions on a heavy tank: going up in levels or evolving, and
 * setting it back. StepOf reads the level tables and says how far the tank may go before its next
 * stop; Offer turns that into a price, and both Check and Execute rely on the same Offer. Each
 * Execute runs its Check first and returns an empty result without charging when it is refused.
 * The gold and potions recorded in totalUpgradeMoney by an upgrade are what Refund later gives
 * back.
 */
#include "battle/levels/upgrade_tank_levels.hpp"

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

// The order is shared: offer.price and totalUpgradeMoney are read with the same index as this
// list.
constexpr std::array kPaid{CurrencyType::gold, CurrencyType::potion, CurrencyType::diamond};

const UpgradeArmiesStats::UpgradeHeavyTankStat& Table() {
    return PullSourceManager::commonData.upgradeArmiesStats.upgradeHeavyTankStats;
}

// Walks the owned tanks for the order. The pointer leads into the army's own entry, so writes
// through it change the tank; null means the tank is not owned.
AllInforHeavyTank* Find(TankOrder order) {
    BattleDataManager& army = *BattleDataManager::Instance;
    for (int i = 0; i < std::ssize(army.Tanks()); ++i)
        if (army.Tanks()[i].order == order) return &army.TankAt(TankPosition{i});
    return nullptr;
}

}  // namespace

TankStep StepOf(int level, int tier) {
    const auto& caps = Table().maxLevel;
    const int last = static_cast<int>(caps.size()) - 1;
    // A tier outside the table takes the nearest row instead of reading past either end.
    const int cap = caps[std::clamp(tier, 0, last)];
    const auto& evolutions = Table().evolveLevel;
    const auto next = std::ranges::find_if(evolutions, [level](int evolve) { return evolve >= level; });
    // With an evolution at 30 and a cap of 50, level 28 gives 2 levels left, level 30 gives the
    // evolution with 0 left, and level 31 looks on to the next entry or the cap.
    if (next != evolutions.end() && *next != 0 && *next < cap) {
        const int left = *next - level;
        return {left == 0 ? TankStepStatus::evolution : TankStepStatus::levels, left};
    }
    const int left = std::max(cap - level, 0);
    if (left > 0) return {TankStepStatus::levels, left};
    return {tier >= last ? TankStepStatus::topped : TankStepStatus::fusionNext, 0};
}

TankLevelsOffer Offer(const UpgradeTankLevels& action) {
    const AllInforHeavyTank* tank = Find(action.order);
    if (!tank) return {};
    const int level = tank->data->level;
    const TankStep step = StepOf(level, tank->data->tier);
    // The buff is a percentage: a total of 20 becomes 0.2 and takes a fifth off every amount
    // below, diamonds included.
    const float discount = BuffManager::DecreaseArmyUpgradeMoney.GetBuffTotal() / 100;
    TankLevelsOffer offer;
    if (step.status == TankStepStatus::evolution) {
        // An evolution costs twice the gold and potions of one ordinary level, plus diamonds. It
        // also raises the level by one, which carries the tank past the evolution stop.
        const TankLevelPrice price = BattleDataManager::TotalMaterialUpgrade(level, 1);
        offer = {1, true, {Number(price.gold * 2), Number(price.potion * 2), Number(Table().moneyUpgradeBase[2])}};
    } else if (step.status == TankStepStatus::levels) {
        // In this branch StepOf has left at least 1, so the clamp's bounds are in order. A request
        // for 10 with 2 left becomes 2.
        const int levels = std::clamp(action.levels, 1, step.maxUpgradeableValue);
        const TankLevelPrice price = BattleDataManager::TotalMaterialUpgrade(level, levels);
        offer = {levels, false, {Number(price.gold), Number(price.potion), Number()}};
    }
    for (Number& amount : offer.price) amount = amount.Subtract(amount.Multiply(discount));
    return offer;
}

Refusal Check(const UpgradeTankLevels& action) {
    if (!Find(action.order)) return Refusal::locked;
    const TankLevelsOffer offer = Offer(action);
    if (offer.levels == 0) return Refusal::maxed;
    for (int i = 0; i < std::ssize(kPaid); ++i) {
        const Currency price{kPaid[i], offer.price[i]};
        if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    }
    return {};
}

TankLevelsOffer Execute(const UpgradeTankLevels& action) {
    if (Check(action)) return {};
    // Taken once, before the level moves, because the price depends on the level. The same amounts
    // are then charged and recorded.
    const TankLevelsOffer offer = Offer(action);
    AllInforHeavyTank& tank = *Find(action.order);
    for (int i = 0; i < std::ssize(kPaid); ++i) {
        UserAssetManager::Instance->SubtractCurrenciesUser({kPaid[i], offer.price[i]}, false, false);
        tank.data->totalUpgradeMoney[i].AddNumberSelf(offer.price[i]);
    }
    tank.data->level += offer.levels;
    tank.UpdateStats();
    // The tank reference is not used after this, so a reordering of the list cannot make it point
    // at another tank.
    BattleDataManager::Instance->SortListInforTank();
    UserAssetManager::Instance->AddExp(PullSourceManager::commonData.actionExp.Multiply(ToFloat(offer.levels)));
    const auto kind = offer.isEvolve ? PlayerActionKind::evolveTank : PlayerActionKind::upgradeTankLevels;
    PlayerActions::Tell({kind, Index(action.order), offer.levels});
    return offer;
}

int ResetPrice() { return Table().resetTankDiamond; }

std::array<Currency, 2> Refund(const ResetTankLevels& action) {
    const AllInforHeavyTank* tank = Find(action.order);
    if (!tank) return {Currency{CurrencyType::gold, 0}, Currency{CurrencyType::potion, 0}};
    const auto& spent = tank->data->totalUpgradeMoney;
    return {Currency{CurrencyType::gold, spent[0]}, Currency{CurrencyType::potion, spent[1]}};
}

Refusal Check(const ResetTankLevels& action) {
    const AllInforHeavyTank* tank = Find(action.order);
    if (!tank) return Refusal::locked;
    // The stored level counts from 0, so 0 is a tank with nothing to set back.
    if (tank->data->level == 0) return Refusal::maxed;
    const Currency price{CurrencyType::diamond, ResetPrice()};
    if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

std::array<Currency, 2> Execute(const ResetTankLevels& action) {
    if (Check(action)) return {Currency{CurrencyType::gold, 0}, Currency{CurrencyType::potion, 0}};
    // Copied out before ResetTank, so the amounts do not depend on what the reset does to the
    // totals.
    const std::array<Currency, 2> refund = Refund(action);
    UserAssetManager::Instance->SubtractCurrenciesUser({CurrencyType::diamond, ResetPrice()}, false, false);
    for (const Currency& money : refund) UserAssetManager::Instance->AddCurrenciesUser(money);
    BattleDataManager::Instance->ResetTank(BattleDataManager::Instance->PositionOf(action.order));
    PlayerActions::Tell({PlayerActionKind::resetTank, Index(action.order)});
    return refund;
}

}  // namespace wk
