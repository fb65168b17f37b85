/*
 * Connects the map's buttons: leaving for the city, opening the search, opening the radar's signal
 * dialog and returning the camera to the player's own city. Leaving has two ways in, the button
 * and the back key, which treat an open panel differently.
 */
#include "worldmap/map/ui_canvas_world_map.hpp"

#include "city/camera/camera_controller.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/panel/back_key.hpp"
#include "ui/panel/full_size_panel_manager.hpp"
#include "worldmap/map/search_world_map_panel.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/map/world_map_markers.hpp"
#include "worldmap/signals/signal_dialog.hpp"

namespace wk {
namespace {

constexpr int kRadarChapter = 6;

void LeaveForTheCity() { LoadSceneManager::LoadScene(SceneName::MainMenu, true); }

// A panel over the map is closed first; the map stays.
void GoBack() {
    PlaySound("05_BackButton");
    // The manager may be absent, so it is tested before IsOpen is read.
    if (FullSizePanelManager::Instance && FullSizePanelManager::Instance->IsOpen)
        return FullSizePanelManager::Instance->Back(false);
    LeaveForTheCity();
}

}  // namespace

void UICanvas1WorldMap::OnCreate() {
    // The button has to check for an open panel itself, while the key can leave directly because
    // its rank lets panels answer first.
    backBtn->onClick.Add(this, GoBack);
    // Below every dialog and panel, which take the key first.
    BackKey::Add(this, BackKey::Rank::Panel, [] { return true; }, LeaveForTheCity);
    openSearchPanelBtn->onClick.Add(this, [] {
        PlaySound("01_ClickNext");
        SearchWorldMapPanel::Instance->OpenSearchPanel();
    });
    // The chapter is read once, as the interface is created; the button is not switched again here
    // while the map stays open.
    radarBtn->SetActive(MissionDataManager::Instance->mainData.currentMainMissionChapter >= kRadarChapter);
    radarBtn->onClick.Add(this, [] { Dialog::Instance->OpenSignalDialog(); });
    SignalDialog::UpdateSignalNote();
    homeBtn->onClick.Add(this, [] {
        PlaySound("01_ClickNext");
        // A jump and not a glide. The position is read at the click, from the marker itself.
        CameraController::SetCamPosition(WorldMapControl::Instance->userBuilding->node().WorldPosition(), false);
    });
}

}  // namespace wk
