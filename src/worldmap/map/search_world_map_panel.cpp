#include "worldmap/map/search_world_map_panel.hpp"

#include "city/camera/camera_controller.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/map/world_map_markers.hpp"

namespace wk {
namespace {

// The cell is made first, so that the marker can be found.
Vec2 Loaded(MapCoord coord) {
    const Vec2 position = WorldMapControl::ToWorld(coord);
    WorldMapControl::Instance->CheckAndLoadSquare(position);
    return position;
}

}  // namespace

void SearchWorldMapPanel::SearchZombie(int order) {
    const Vec2 at = Loaded(WorldMapControl::Instance->mapInfor.GetPosZombie(order));
    MoveTo(at, WorldMapControl::Instance->GetZombieTrans(order));
}

void SearchWorldMapPanel::SearchPlayerBuilding(int idOrder) {
    const Vec2 at = Loaded(WorldMapControl::Instance->mapInfor.GetPosOfPlayerBuilding(idOrder));
    MoveTo(at, WorldMapControl::Instance->GetPlayerBuildingTrans(idOrder));
}

void SearchWorldMapPanel::SearchRescueBuilding(int order) {
    const Vec2 at = Loaded(WorldMapControl::Instance->mapInfor.GetPosOfRescueBuilding(order));
    MoveTo(at, WorldMapControl::Instance->GetRescueBuildingTrans(order));
}

void SearchWorldMapPanel::SearchHuntZombieBuilding(int order) {
    const Vec2 at = Loaded(WorldMapControl::Instance->mapInfor.GetPosOfPvPBuilding(order));
    MoveTo(at, WorldMapControl::Instance->GetHuntZombieBuildingTrans(order));
}

void SearchWorldMapPanel::SearchSignal(int order, SignalType type) {
    switch (type) {
        case SignalType::Battle: return SearchZombie(order);
        case SignalType::Pvp: return SearchHuntZombieBuilding(order);
        case SignalType::Rescue: return SearchRescueBuilding(order);
    }
}

void SearchWorldMapPanel::MoveTo(Vec2 position, ObjectOnWorldMap* found) {
    currentSelectedObj = found;
    CameraController::MoveCam(position, kMoveSpeed, false);
}

}  // namespace wk
