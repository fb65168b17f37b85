/*
 * Turns a filled love bar into a fixed gain of expPerDate for an owned companion. Execute runs
 * Check first, which is why it may dereference the looked-up companion without testing for null.
 */
#include "companions/dates/finish_date.hpp"

#include "companions/collection/beauty_data_manager.hpp"

namespace wk {

Refusal Check(const FinishDate& action) {
    if (!BeautyDataManager::Instance->data.GetBeauty(action.id)) return Refusal::locked;
    return {};
}

void Execute(const FinishDate& action) {
    if (Check(action)) return;
    BeautyDataManager& manager = *BeautyDataManager::Instance;
    manager.AddExpForBeauty(*manager.data.GetBeauty(action.id), BeautyDataManager::expPerDate);
    PlayerActions::Tell({PlayerActionKind::finishDate, action.id});
}

}  // namespace wk
