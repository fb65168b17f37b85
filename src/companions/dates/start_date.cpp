/*
 * Decides whether a date may start, takes its price and names the companion. An id in the action
 * means a paid date, no id a random one, and Check and Execute branch on it alike. Execute repeats
 * Check, so nothing is spent on a refusal.
 */
#include "companions/dates/start_date.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "foundation/util/master.hpp"

namespace wk {

Currency DatePrice() { return {CurrencyType::diamond, Number(BeautyDataManager::diamondDate)}; }

Refusal Check(const StartDate& action) {
    const BeautyDataManager& manager = *BeautyDataManager::Instance;
    // This asks whether an id was given, not whether it is nonzero, so companion 0 can be chosen
    // too.
    if (action.id) {
        if (!manager.data.GetBeauty(*action.id)) return Refusal::locked;
        if (!UserAssetManager::Instance->CanPay(DatePrice())) return Refusal::Shortage(DatePrice());
        return {};
    }
    if (manager.data.listBeauties.empty()) return Refusal::locked;
    if (manager.turnDataControl.CurrentTurn() <= 0) return Refusal::busy;
    return {};
}

std::optional<int> Execute(const StartDate& action) {
    if (Check(action)) return std::nullopt;
    BeautyDataManager& manager = *BeautyDataManager::Instance;
    int id = 0;
    if (action.id) {
        UserAssetManager::Instance->SubtractCurrenciesUser(DatePrice(), false, false);
        id = *action.id;
    } else {
        manager.turnDataControl.RemoveTurn();
        // Check has refused an empty list, so there is somebody to pick.
        id = Master::RandomInList(manager.data.listBeauties)->id;
    }
    // The last value tells the two kinds apart: 0 for a paid date, 1 for a random one.
    PlayerActions::Tell({PlayerActionKind::dateBeauty, id, action.id ? 0 : 1});
    return id;
}

}  // namespace wk
