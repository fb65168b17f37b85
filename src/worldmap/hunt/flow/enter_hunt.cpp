/*
 * Charges the energy for going into a hunt and records the camp, with Check and Execute sharing
 * one Price so that they agree on the cost.
 */
#include "worldmap/hunt/flow/enter_hunt.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"

namespace wk {
namespace {

Currency Price() { return {CurrencyType::energy, Number(EnterHunt::kEnergy)}; }

}  // namespace

Refusal Check(const EnterHunt& /*action*/) {
    if (!UserAssetManager::Instance->CanPay(Price())) return Refusal::Shortage(Price());
    return {};
}

void Execute(const EnterHunt& action) {
    // Checked again, so a direct call cannot charge a player who is short.
    if (Check(action)) return;
    UserAssetManager::Instance->SubtractCurrenciesUser(Price(), false, false);
    BattleDataManager::currentSelectingHuntZombieOrder = action.order;
    PlayerActions::Tell({PlayerActionKind::enterHunt, action.order, EnterHunt::kEnergy});
}

}  // namespace wk
