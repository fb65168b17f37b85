// The world map's cells and markers: reads the map once a scene, creates a cell's markers the first time the camera
// rests in it, and finds a marker by its order.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "worldmap/data/world_map_data.hpp"

namespace wk {

class ZombieWorldMap;
class UserBuildingWorldMapManager;
class OtherBuildingWorldMapManager;
class RescueBuildingWorldMapManager;
class HuntZombieWorldMapManager;

class WorldMapControl : public Singleton<WorldMapControl> {
public:
    static constexpr std::string_view GoToSignalRS = "Go to signal";
    static constexpr std::string_view FocusRescueRS = "focus rescue";
    static constexpr std::string_view FocusPvPRS = "focus pvp";
    static constexpr std::string_view FocusZombieRS = "focus zombie";
    static constexpr std::string_view FocusPlayerBuildingRS = "focus player building";
    static constexpr int kZombieKinds = 20;

    // What to focus when the scene is loaded for one of the focus reasons; set by the caller.
    static inline int orderObjRS = 0;
    // Centres of the cells loaded in this run, which come back at once on the next visit.
    static inline std::vector<MapCoord> listLoadedSquare;

    // 1 for a round that may be attacked, 2 for one still locked.
    std::array<Color, 3> colorZombieText;
    std::vector<Sprite> protect0;
    std::vector<Sprite> protect1;
    std::array<std::vector<Sprite>, kZombieKinds> idleLeftBotZombie;
    std::array<std::vector<Sprite>, kZombieKinds> idleTopBotZombie;

    Ref<Node> zombieTrans;
    Ref<Node> playerBuildingTrans;
    Ref<Node> rescueBuildingTrans;
    Ref<Node> huntZombieBuildingTrans;
    Ref<UserBuildingWorldMapManager> userBuilding;

    bool isLoadZombieSourceDone = false;
    ObjectOnMapInfor mapInfor;

    void CheckAndLoadSquare(Vec2 position);
    static Vec2 GetSquareCenter(Vec2 position);
    void LoadAllLoadedSquare();

    ZombieWorldMap* GetZombieTrans(int order) const;
    OtherBuildingWorldMapManager* GetPlayerBuildingTrans(int idOrder) const;
    RescueBuildingWorldMapManager* GetRescueBuildingTrans(int order) const;
    HuntZombieWorldMapManager* GetHuntZombieBuildingTrans(int order) const;

    // Where a marker of that kind stands, from the map, for the searches.
    static Vec2 ToWorld(MapCoord coord) { return {coord.x, coord.y}; }

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void LoadObjectsOfSquare(const ObjectsInSquare& square);
    void SpawnZombie(const ObjectInMap& object);
    void SpawnPlayerBuilding(const ObjectInMap& object);
    void SpawnRescueBuilding(const ObjectInMap& object);
    void SpawnHuntZombieBuilding(const ObjectInMap& object);
    Task StartIE();
    void FocusAsked();
    void LoadZombieSource();

    Vec2 lastCameraPosition;
    int stillFrames = 0;
};

}  // namespace wk
