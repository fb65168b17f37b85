/*
 * Plays the scenery around the city: fog, walls, gift carriers, citizens and zombies. Most tests
 * boot a save through Visit, which fixes the finished tutorial steps and the number of factories,
 * then let game time run and read the result from named scene nodes. Since effects take time to
 * fade, walk or fly, the waits between an action and its check are part of what is tested.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "city/assets/user_asset_manager.hpp"
#include "city/camera/camera_main_menu.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/scene/city_map.hpp"
#include "city/surroundings/fog_manager.hpp"
#include "city/surroundings/wall_env_manager.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/stage.hpp"
#include "story/props/zombie_env_story_group.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using AIMovementCitizen::DesPoint;

class Surroundings : public GameTest {
protected:
    // Written as the inside of a JSON array, quotes and commas included, because Visit splices it
    // into listDoneTut as it stands.
    static constexpr char kOpening[] = R"("Build_Main_Building", "Build_Barrack", "Build_First_Factory",
                                          "Upgrade_Factory", "Build_Second_Factory")";

    // Boots from a save with these tutorial steps and this many untouched factories; 0 gives an
    // empty list. The doubled braces are how fmt prints a single one. The second of play lets the
    // scene settle before a test reads it.
    void Visit(std::string_view doneSteps, int factories) {
        const std::vector<std::string_view> mine(
            factories,
            R"({"tier": 0, "upgradedNumber": [0, 0, 0, 0], "productInContainer": [0, 0], "currentCapacity": 0})");
        Boot(fmt::format(R"({{"tutorialData": {{"listDoneTut": ["Language_Region", {}]}},
                             "goldMineData": {{"listGoldFactory": [{}]}}}})",
                         doneSteps, fmt::join(mine, ",")));
        RunSeconds(1);
    }

    // The name must exist in the scene, as the result of Find is dereferenced unchecked. IsFoggy
    // does check, because there a missing node is an answer: no fog.
    static Node& Named(std::string_view name) { return *Stage::Scene().Find(name); }
    static bool Stands(std::string_view group) { return Named(group).IsActiveInHierarchy(); }
    static bool IsFoggy(int land) {
        const Node* fog = Stage::Scene().Find(fmt::format("landFog{}", land));
        return fog && fog->Child(0).Get<SpriteRenderer>()->color.a > 0;
    }

    // Expects a gift that is already showing. The amount is worked out before the tap, while gold
    // is a reference to the live purse, so the last line compares the old sum plus the gift with
    // what the player has by then. A failed ASSERT leaves only this helper, not the calling test.
    void TakeGift(Node& gift) {
        const Number& gold = UserAssetManager::Instance->data.listCurrency[0];
        const Number expected = gold.AddNumber(UserAssetManager::GetCurrenciesByCoeff(CurrencyType::gold, 15));
        // The tap needs the gift on the screen, so the camera goes there first.
        CameraController::SetCamPosition(gift.WorldPosition(), false);
        ASSERT_TRUE(Tap(gift.Parent()->Name() + "/gift"));
        EXPECT_FALSE(gift.IsActive());
        RunSeconds(4);
        EXPECT_EQ(gold, expected);
    }
};

TEST_F(Surroundings, EveryPlotCanBeReachedAndHasRoom) {
    Launch();
    std::vector<Vec2> plots = CityMap::FactorySlots();
    ASSERT_EQ(std::ssize(plots), GoldFactoryDataManager::maxFactoryNumb);
    for (int type = 0; type < kEnumCount<BuildingType>; ++type)
        plots.push_back(CityMap::BuildingPlot(static_cast<BuildingType>(type)));
    for (int type = 0; type < kEnumCount<ResourceHouseType>; ++type)
        for (const Vec2 plot : CityMap::HousePlots(static_cast<ResourceHouseType>(type))) plots.push_back(plot);
    // The index printed on a failure follows the order of filling: factory slots, then building
    // plots, then house plots, 77 in all.
    EXPECT_EQ(plots.size(), 58 + 8 + 11);

    // Clear of the bars and columns that frame the view.
    constexpr auto bounds = CameraMainMenu::normalSize;
    const Rect reachable{bounds.minPos + Vec2{2.5f, 5}, bounds.maxPos - Vec2{2.5f, 6}};
    for (std::size_t i = 0; i < plots.size(); ++i) {
        EXPECT_TRUE(reachable.Contains(plots[i])) << i;
        // Comparing with earlier plots only takes each pair once and never a plot with itself.
        for (std::size_t other = 0; other < i; ++other)
            EXPECT_GT(Distance(plots[i], plots[other]), 3) << i << ' ' << other;
    }
}

TEST_F(Surroundings, TheFirstWallIsHammeredUpBeforeAnyoneMovesIn) {
    Visit(R"("Build_Main_Building")", 0);
    EXPECT_FALSE(Stands("fixedWall1"));
    int timesDone = 0;
    // The callback must run once, at the end of the building: after one second the wall stands
    // without its surrounding objects, and by the seventh they are there too.
    WallEnvManager::Instance->SetWall1(true, [&] { ++timesDone; });
    RunSeconds(1);
    EXPECT_TRUE(Stands("fixedWall1") && !Stands("otherObjs1"));
    RunSeconds(6);
    EXPECT_EQ(timesDone, 1);
    EXPECT_TRUE(Stands("otherObjs1"));
    EXPECT_EQ(Named("addWall1").Child(0).Get<SpriteRenderer>()->color.a, 1);
}

TEST_F(Surroundings, TheSecondLandOpensByItsLockOnceTheStoryAllows) {
    Visit(kOpening, 2);
    CameraController::SetCamPosition(CityMap::Spot("lockFog2"), false);
    // With the camera set on the lock, a tap before the button is made interactable must leave the
    // land shut.
    ASSERT_TRUE(Play("tap 621 1104\nwait 1"));
    // The fog nodes count from 0 and the locks do not, so lockFog2 clears landFog1.
    EXPECT_TRUE(!IsFoggy(0) && IsFoggy(1) && Stands("addWall1"));

    FogManager::Instance->lockFog2Btn->SetInteractable(true);
    ASSERT_TRUE(Play("tap lockFog2Btn\nwait 1\nnot-see lockFog2Btn"));
    EXPECT_TRUE(!IsFoggy(1) && IsFoggy(2));
    // Opening the land swaps the provisional addWall1 for fixedWall1 and moves the provisional
    // wall one land further out.
    EXPECT_TRUE(!Stands("addWall1") && Stands("fixedWall1") && Stands("addWall2"));
}

// Half under the bar and the energy a padlock reads as a fault, so it fades out on the way up and shows again.
TEST_F(Surroundings, APadlockFadesAsItGoesUpUnderTheTopBar) {
    Visit(kOpening, 2);
    const Vec2 lock = CityMap::Spot("lockFog2");
    // Measured by projecting two points one world unit apart, so the test holds at whatever zoom
    // the camera has.
    const float unitsPerMetre = Screen::FromWorld(lock + Vec2{0, 1}).y - Screen::FromWorld(lock).y;
    // Puts the lock at a given canvas height by moving the camera the opposite way. On a canvas
    // 2000 high with 100 units to the metre, a height of 1940 gives (1940 - 1000) / 100 = 9.4, so
    // the camera goes 9.4 below the lock. The two frames let the view follow before anything is
    // looked for.
    const auto lockAt = [&](float heightOnScreen) {
        const float below = (heightOnScreen - Screen::CanvasSize().y / 2) / unitsPerMetre;
        CameraController::SetCamPosition(lock - Vec2{0, below}, false);
        RunFrames(2);
    };
    const char* caption = "lockFog2Btn/plate/caption";
    lockAt(Screen::CanvasSize().y / 2);
    EXPECT_TRUE(Sees(caption));
    lockAt(Screen::CanvasSize().y - 60);
    EXPECT_FALSE(Sees(caption));
    lockAt(Screen::CanvasSize().y / 3);
    EXPECT_TRUE(Sees(caption));
}

TEST_F(Surroundings, TheTwentySecondFactoryOpensTheThirdLandAndItsTrainPays) {
    Visit(kOpening, 21);
    // With 21 factories the news of a new one must change nothing; the same call after the 22nd is
    // added clears landFog2.
    GoldMineControl::OnHasNewFactory();
    EXPECT_TRUE(IsFoggy(2) && !Stands("trainObj"));

    GoldFactoryDataManager::Instance->AddAndRunFactory();
    GoldMineControl::OnHasNewFactory();
    // Called after the third land is open, which is the late order the message below speaks of.
    WallEnvManager::Instance->SetWall2();
    RunSeconds(1);
    EXPECT_TRUE(!IsFoggy(2) && Stands("wall3"));
    EXPECT_FALSE(Stands("addWall2")) << "opening the second land late must not wall the third off";

    Node& gift = *Named("oreLine").Find("gift");
    // RunFor plays until the condition holds and gives false if the time runs out first.
    ASSERT_TRUE(session->RunFor(40, [&] { return gift.IsActive(); }));
    TakeGift(gift);
    EXPECT_TRUE(session->RunFor(60, [&] { return gift.IsActive(); }));
}

TEST_F(Surroundings, TheHelicopterStaysAwayUntilItsGiftIsTaken) {
    Visit(kOpening, 2);
    Node& gift = *Named("HelicopterEnvir").Find("gift");
    const Node& helicopter = *Named("HelicopterEnvir").Find("image");
    ASSERT_TRUE(session->RunFor(80, [&] { return gift.IsActive(); }));
    // Time for the helicopter to finish its flight. Were exit taken in mid-air, isFlying would be
    // true at the next movement and the wait below would fail.
    RunSeconds(30);
    const Vec2 exit = helicopter.WorldPosition();
    const auto isFlying = [&] { return helicopter.WorldPosition() != exit; };
    EXPECT_FALSE(session->RunFor(65, isFlying));
    TakeGift(gift);
    EXPECT_TRUE(session->RunFor(120, isFlying));
}

TEST_F(Surroundings, CitizensHaveAWayOnFromEveryPointAndWaitWhenAllIsShut) {
    Visit(kOpening, 2);
    for (const DesPoint* point : Stage::Scene().GetAllInChildren<DesPoint>()) {
        // A single random draw from each point: it must find a next point, and that one must be
        // open.
        const DesPoint* next = point->GetRandomReachablePoint();
        EXPECT_TRUE(next && next->isActive) << point->node().Path();
    }
    Node& district = WallEnvManager::Instance->citizen1->node();
    EXPECT_FALSE(WallEnvManager::Instance->citizen1->giftPoint->isActive);

    const auto isAnyoneOut = [&] {
        return std::ranges::any_of(district.GetAllInChildren<SpriteRenderer>(),
                                   [](auto* one) { return one->color.a > 0; });
    };
    // Opening covers all points of the district, also the gift point that was shut at the start.
    const auto openPoints = [&](bool isOpen) {
        for (DesPoint* point : district.GetAllInChildren<DesPoint>()) point->isActive = isOpen;
    };
    ASSERT_TRUE(isAnyoneOut());
    openPoints(false);
    // Citizens already walking need time to finish and fade before the district counts as empty.
    RunSeconds(35);
    EXPECT_FALSE(isAnyoneOut());
    openPoints(true);
    EXPECT_TRUE(session->RunFor(11, isAnyoneOut));
}

TEST_F(Surroundings, AZombieGroupAppearsAndDiesTogether) {
    Visit(kOpening, 2);
    auto& group = Stage::Scene().AddChild("zombieGroup1").Add<ZombieEnvStoryGroup>();
    // Counts what a player could see: a renderer that is running, has a sprite and is not fully
    // transparent. Nodes that merely exist do not count, so the group gives 0 before its start.
    const auto countSeen = [&] {
        return std::ranges::count_if(group.node().GetAllInChildren<SpriteRenderer>(),
                                     [](auto* one) { return one->IsRunning() && one->sprite && one->color.a > 0; });
    };
    EXPECT_EQ(countSeen(), 0);
    group.Start(group.SetupWalkGroup());
    RunSeconds(1);
    EXPECT_EQ(countSeen(), 5);
    group.GroupDead();
    RunSeconds(2.5);
    EXPECT_EQ(countSeen(), 0);
}

}  // namespace
}  // namespace wk
