#include "worldmap/map/ui_canvas_world_map.hpp"

#include "city/camera/camera_controller.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/panel/back_key.hpp"
#include "worldmap/map/search_world_map_panel.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/map/world_map_markers.hpp"
#include "worldmap/signals/signal_dialog.hpp"

namespace wk {
namespace {

constexpr int kRadarChapter = 6;

void LeaveForTheCity() { LoadSceneManager::LoadScene(SceneName::MainMenu, true); }

}  // namespace

void UICanvas1WorldMap::OnCreate() {
    backBtn->onClick.Add(this, LeaveForTheCity);
    // Below every dialog and panel, which take the key first.
    BackKey::Add(this, BackKey::Rank::Panel, [] { return true; }, LeaveForTheCity);
    openSearchPanelBtn->onClick.Add(this, [] { SearchWorldMapPanel::Instance->OpenSearchPanel(); });
    radarBtn->SetActive(MissionDataManager::Instance->mainData.currentMainMissionChapter >= kRadarChapter);
    radarBtn->onClick.Add(this, [] { Dialog::Instance->OpenSignalDialog(); });
    SignalDialog::UpdateSignalNote();
    homeBtn->onClick.Add(this, [] {
        CameraController::SetCamPosition(WorldMapControl::Instance->userBuilding->node().WorldPosition(), false);
    });
}

}  // namespace wk
