/*
 * Checks and takes the energy for a rescue, then stores the chosen building's order for later
 * booking. Check and Execute share one Price, so the amount tested is the amount paid, and a
 * refused entry changes nothing.
 */
#include "rescue/scene/enter_rescue.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"

namespace wk {
namespace {

Currency Price() { return {CurrencyType::energy, Number(EnterRescue::kEnergy)}; }

}  // namespace

Refusal Check(const EnterRescue& /*action*/) {
    if (!UserAssetManager::Instance->CanPay(Price())) return Refusal::Shortage(Price());
    return {};
}

void Execute(const EnterRescue& action) {
    if (Check(action)) return;
    UserAssetManager::Instance->SubtractCurrenciesUser(Price(), false, false);
    BattleDataManager::currentSelectingRescueOrder = action.order;
    PlayerActions::Tell({PlayerActionKind::enterRescue, action.order});
}

}  // namespace wk
