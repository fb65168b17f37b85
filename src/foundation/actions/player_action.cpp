/*
 * Passes a finished action to its listeners, then asks for a save.
 */
#include "foundation/actions/player_action.hpp"

#include "foundation/save/local_data_manager.hpp"

namespace wk {

void PlayerActions::Tell(PlayerAction action) {
    OnPlayerAction(action);
    LocalDataManager::SaveSoon();
}

}  // namespace wk
