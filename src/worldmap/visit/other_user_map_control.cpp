#include "worldmap/visit/other_user_map_control.hpp"

#include "worldmap/players/player_profile_manager.hpp"

namespace wk {

void OtherUserMapControl::OnStart() { Start(LoadIE()); }

// The read is awaited here, so that an answer after the scene has gone reaches nothing.
Task OtherUserMapControl::LoadIE() {
    playerData.id = PlayerProfileManager::currentPlayerId;
    playerData.mapData = co_await PlayerProfileManager::Instance->GetPlayerMap(playerData.id);
    if (const ViewedPlayerData* viewed = PlayerProfileManager::Instance->Viewed(playerData.id)) {
        playerData.isRealId = viewed->isRealId;
        playerData.profileData = viewed->profileData;
    }
    isMapDataReady = true;
    OnMapDataReady();
}

}  // namespace wk
