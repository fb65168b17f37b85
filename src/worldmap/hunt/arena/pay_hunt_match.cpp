/*
 * Prices a match by its mode, tests the price against the player's energy and takes it, with Offer
 * as the one source of the amount for all three steps.
 */
#include "worldmap/hunt/arena/pay_hunt_match.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "worldmap/hunt/arena/zombie_hunt_bet_arena_control.hpp"
#include "worldmap/hunt/arena/zombie_hunt_match_modes.hpp"

namespace wk {

int Offer(const PayHuntMatch& action) {
    switch (action.mode) {
        case GameMode::BettingArena: return ZombieHuntBetArenaControl::energyBetArena;
        case GameMode::QuickMatch: return ZombieHuntMatchModes::energyQuickMatch;
        case GameMode::PracticeMatch: return ZombieHuntMatchModes::energyPracticeMatch;
    }
    // Modes not paid for here cost nothing.
    return 0;
}

Refusal Check(const PayHuntMatch& action) {
    const Currency price{CurrencyType::energy, Offer(action)};
    if (!UserAssetManager::Instance->CanPay(price)) return Refusal::Shortage(price);
    return {};
}

// The check is repeated here, so on a shortage nothing is taken and no action is told, even if the
// caller didn't ask first.
void Execute(const PayHuntMatch& action) {
    if (Check(action)) return;
    UserAssetManager::Instance->SubtractCurrenciesUser({CurrencyType::energy, Offer(action)}, false, false);
    PlayerActions::Tell({PlayerActionKind::payHuntMatch, static_cast<int>(action.mode), Offer(action)});
}

}  // namespace wk
