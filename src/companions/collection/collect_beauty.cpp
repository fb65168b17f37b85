/*
 * Hands over a companion only while her status is Unlocked. Execute runs Check itself, so a
 * refused action adds nobody and tells nothing.
 */
#include "companions/collection/collect_beauty.hpp"

#include "companions/collection/beauty_data_manager.hpp"

namespace wk {

Refusal Check(const CollectBeauty& action) {
    if (BeautyDataManager::Instance->GetBeautyStatus(action.id) != BeautyDataManager::Status::Unlocked)
        return Refusal::locked;
    return {};
}

void Execute(const CollectBeauty& action) {
    if (Check(action)) return;
    BeautyDataManager::Instance->AddBeauty(action.id);
    PlayerActions::Tell({PlayerActionKind::collectBeauty, action.id});
}

}  // namespace wk
