/*
 * Drives the story's helicopters and the opening's candidate choice in a full game with the story
 * turned on. The helicopter tests boot from a record past the opening, start the action and let
 * RunSeconds carry it along; the candidate test boots without a record and plays the opening
 * script up to the choice. Tapping missionBtn at the end of a flight shows that the city answers
 * again.
 */
#include "city/camera/camera_controller.hpp"
#include "engine/platform/files.hpp"
#include "story/script/story_control.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class StoryPropsTest : public GameTest {
protected:
    // The option must be set before Boot, which hands the options to the new session.
    StoryPropsTest() { options.hasStory = true; }

    StoryObjs& BootPastTheOpening() {
        Boot(ReadFile(WALLKEEP_TESTS_FOLDER "/records/after_opening.json").value());
        return *StoryControl::Instance->storyObjs;
    }
};

TEST_F(StoryPropsTest, TheGunReusesItsBulletsAndTheViewGivesTheCityBack) {
    HelicopterStory& heli = *BootPastTheOpening().heli;
    heli.SetupHelicopter();
    heli.Start(heli.SetupGun());
    RunSeconds(2);
    // A burst runs for between 0.3 and 0.5 seconds. After two more seconds four bullets are
    // available again, and the second round shows that firing once more neither loses nor adds
    // one.
    for (int burst = 0; burst < 2; ++burst) {
        const TaskHandle firing = heli.Start(heli.Fire());
        RunSeconds(0.3);
        EXPECT_TRUE(firing.IsRunning());
        RunSeconds(0.2);
        EXPECT_FALSE(firing.IsRunning());
        RunSeconds(2);
        EXPECT_EQ(heli.node().Find("listAvailableBulletTrans")->ChildCount(), 4);
    }
    heli.Start(heli.SetOffGun());
    RunSeconds(2.5);
    EXPECT_EQ(heli.node().Find("door")->placement.position.x, 0);
    heli.Start(heli.SetOffHelicopter());
    EXPECT_TRUE(Play("wait 0.6\ntap missionBtn"));
}

TEST_F(StoryPropsTest, TheSmallHelicopterFliesWithTheCamera) {
    MiniHeliControl& miniHeli = *BootPastTheOpening().miniHeli;
    bool hasArrived = false;
    miniHeli.SetupAndRunHeli([&] { hasArrived = true; });
    RunSeconds(2);
    const Vec2 camera = CameraController::Instance->node().WorldPosition();
    EXPECT_NEAR(miniHeli.node().Find("heliTrans")->WorldPosition().y, camera.y, 0.01f);
    EXPECT_FALSE(hasArrived);
    EXPECT_TRUE(Play("see heliTrans\nwait 6\nnot-see heliTrans\ntap missionBtn"));
    EXPECT_TRUE(hasArrived);
}

TEST_F(StoryPropsTest, TheCandidatesComeRoundAgainAndOnlyTheChosenOneIsGranted) {
    Boot();
    ASSERT_TRUE(Play("include shared/opening/1_flight.pilot\nuntil reRollBtn"));
    for (int roll = 0; roll < 6; ++roll) ASSERT_TRUE(Play("wait 2\ntap reRollBtn"));
    EXPECT_TRUE(
        Play("wait 2\nexpect /beautyData/listBeauties == []\ntap okRollBtn\nuntil \"Briska\"\n"
             "expect /beautyData/listBeauties/0/id == 4"));
}

}  // namespace
}  // namespace wk
