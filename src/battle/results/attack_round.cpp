/*
 * Prices, checks and starts a round of zombies. Offer works out the energy from the priced round,
 * Check refuses what cannot be played or paid, and Execute charges the energy and writes the
 * round, difficulty and spot into BattleDataManager.
 */
#include "battle/results/attack_round.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

const std::vector<RoundData>& Rounds() { return PullSourceManager::commonData.listRoundData; }

bool HasRow(int level) { return level >= 0 && level < std::ssize(Rounds()); }

int PriceLevel(const AttackRound& action) { return action.priceLevel < 0 ? action.zombieLevel : action.priceLevel; }

}  // namespace

Number Offer(const AttackRound& action) {
    const int priced = PriceLevel(action);
    // A priced round without a row gives 0, but Check locks that case first, so it never becomes a
    // free battle.
    if (!HasRow(priced)) return 0;
    // Difficulties 0, 1 and 2 multiply by 1, 2 and 3: a row with 5 energy costs 15 at difficulty
    // 2.
    return Number(Rounds()[static_cast<std::size_t>(priced)].energy).Multiply(ToFloat(action.levelOfDifficult + 1));
}

Refusal Check(const AttackRound& action) {
    // Past the last row there is nothing to fight, whatever the frontier says.
    if (!HasRow(action.zombieLevel) || !HasRow(PriceLevel(action))) return Refusal::locked;
    if (action.levelOfDifficult < 0 || action.levelOfDifficult > 2) return Refusal::locked;
    if (!BattleDataManager::IsAvailableAttack(action.zombieLevel)) return Refusal::locked;
    const Currency price{CurrencyType::energy, Offer(action)};
    if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

void Execute(const AttackRound& action) {
    if (Check(action)) return;
    UserAssetManager::Instance->SubtractCurrenciesUser({CurrencyType::energy, Offer(action)}, false, false);
    BattleDataManager& army = *BattleDataManager::Instance;
    army.UpdateRoundDetailOnChoiceZombie(action.zombieLevel);
    army.levelOfDifficult = action.levelOfDifficult;
    // kKeepSpot leaves the earlier selection alone, while kNoSpot is written like any other value.
    if (action.spotOrder != AttackRound::kKeepSpot) BattleDataManager::currentSelectingZombieOrder = action.spotOrder;
    PlayerActions::Tell({PlayerActionKind::attackZombieRound, action.zombieLevel, action.levelOfDifficult});
}

}  // namespace wk
