/*
 * Checks how the world map fills itself cell by cell: resting the camera in a cell, or calling
 * CheckAndLoadSquare on a position, brings in the spots and rival cities there. Loaded cells are
 * remembered in the static listLoadedSquare, which outlives the scene, so the tests that count
 * markers or watch a city load clear it before opening the map.
 */
#include "worldmap/map/world_map_control.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "support/game_test.hpp"
#include "worldmap/map/world_map_markers.hpp"
#include "worldmap/players/player_profile_manager.hpp"

namespace wk {
namespace {

class WorldMapControlTest : public GameTest {
protected:
    static WorldMapControl& Map() { return *WorldMapControl::Instance; }

    void Open(SceneName scene = SceneName::WorldMap) {
        LoadSceneManager::LoadScene(scene, false);
        ASSERT_TRUE(session->RunFor(20, [scene] { return LoadSceneManager::CurrentScene() == scene; }));
        RunSeconds(1);
    }
    // Cells load for a camera at rest, so the half second after the move is part of the visit.
    void RestAt(Vec2 position) {
        CameraController::SetCamPosition(position, false);
        RunSeconds(0.5);
    }
    static int Count(const Ref<Node>& parent) { return static_cast<int>(parent->Children().size()); }
};

TEST_F(WorldMapControlTest, ACellIsLoadedOnceWhenTheCameraRestsInItAndComesBackOnTheNextVisit) {
    WorldMapControl::listLoadedSquare.clear();
    Boot();
    Open();
    ASSERT_TRUE(Map().isLoadZombieSourceDone);
    // The opening view holds three spots. One that is not loaded yet is reported as null.
    EXPECT_EQ(Count(Map().zombieTrans), 3);
    EXPECT_EQ(Map().GetZombieTrans(3), nullptr);

    RestAt({31, -2});
    RestAt({44, 10});
    // The two stops add three spots between them, 3 + 3 = 6; loading a cell twice would push the
    // count higher.
    EXPECT_EQ(Count(Map().zombieTrans), 6);
    ASSERT_NE(Map().GetZombieTrans(3), nullptr);
    EXPECT_EQ(Map().GetZombieTrans(3)->levelRound, 1);
    EXPECT_NE(Map().GetPlayerBuildingTrans(0), nullptr);

    Open(SceneName::MainMenu);
    Open();
    // The camera is not sent back to the far cells here. The six spots come from the remembered
    // list, where a fresh map would show three.
    EXPECT_EQ(Count(Map().zombieTrans), 6);
    EXPECT_NE(Map().GetPlayerBuildingTrans(0), nullptr);
}

TEST_F(WorldMapControlTest, ARivalsCityTakesATapOnlyOnceItsProfileHasAnswered) {
    WorldMapControl::listLoadedSquare.clear();
    Boot();
    Open();
    const Vec2 first = WorldMapControl::ToWorld(Map().mapInfor.GetPosOfPlayerBuilding(0));
    CameraController::SetCamPosition(first + Vec2{0, 2}, false);
    // No frame runs between this direct call and the check on the city, so the profile has had no
    // time to answer.
    Map().CheckAndLoadSquare(first);
    ASSERT_NE(Map().GetPlayerBuildingTrans(0), nullptr);
    const Ref<Click2dItem> city = Map().GetPlayerBuildingTrans(0)->body;
    EXPECT_FALSE(city->interactable);
    RunSeconds(2);
    EXPECT_TRUE(city->interactable);
    // The host's first neighbour, with a city of its own.
    EXPECT_TRUE(Sees("\"Ostra\""));
    EXPECT_TRUE(PlayerProfileManager::Instance->Viewed(PlayerProfileManager::Instance->listRecentId[0])->isRealId);
}

TEST_F(WorldMapControlTest, ASpotIsGreenUpToTheFrontierAndRedBeyondIt) {
    Boot();
    BattleDataManager::Instance->data.attackableZombie = 1;
    Open();
    // Spot 3 belongs to round 1, exactly the frontier, and spot 6 lies beyond it, so the pair
    // covers both sides of the limit.
    for (const int order : {3, 6})
        Map().CheckAndLoadSquare(WorldMapControl::ToWorld(Map().mapInfor.GetPosZombie(order)));
    RunFrames(2);
    EXPECT_EQ(Map().GetZombieTrans(3)->levelText->color, Map().colorZombieText[1]);
    EXPECT_EQ(Map().GetZombieTrans(6)->levelText->color, Map().colorZombieText[2]);
    EXPECT_EQ(Map().GetZombieTrans(7)->levelRound, 2);
    // If both entries held the same colour, the checks above would pass without telling the two
    // cases apart.
    EXPECT_NE(Map().colorZombieText[1], Map().colorZombieText[2]);
}

}  // namespace
}  // namespace wk
