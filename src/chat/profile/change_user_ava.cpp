/*
 * Changes the avatar kept in the player's data, provided the game has it, and then announces the
 * change.
 */
#include "chat/profile/change_user_ava.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "foundation/assets/load_source.hpp"

namespace wk {

Refusal Check(const ChangeUserAva& action) {
    if (action.avaId < 0 || action.avaId >= LoadSource::AvaCount) return Refusal::locked;
    return {};
}

bool Execute(const ChangeUserAva& action) {
    if (Check(action)) return false;
    UserAssetManager::Instance->data.avaId = action.avaId;
    // Told after the data is written, because UserProfileDialog answers by reading the avatar from
    // there.
    PlayerActions::Tell({PlayerActionKind::changeUserAva, action.avaId});
    return true;
}

}  // namespace wk
