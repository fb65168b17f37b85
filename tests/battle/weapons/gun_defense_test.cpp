/*
 * Drives the defence gun from the battle screen: refused before auto play, then raised, fired
 * until its bullets are gone, and lowered with its button locked. The fixture boots from a save
 * that has the abilities open and plays the opening before a test touches the gun. One test goes
 * through the buttons as a player does, the other calls SetupGunDefense directly and ends the
 * battle during the rise.
 */
#include "battle/weapons/gun_defense_control.hpp"

#include "battle/field/battle_fixture.hpp"
#include "battle/hud/battle_field_ui_manager.hpp"
#include "battle/soldiers/soldier_battle_field_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "engine/core/node.hpp"
#include "engine/widgets/button.hpp"

namespace wk {
namespace {

GunDefenseControl& Gun() { return *GunDefenseControl::Instance; }
BattleFieldUIManager& Hud() { return *BattleFieldUIManager::Instance; }

// A player who has summoned a Grenadier once: auto and the gun are open to them.
constexpr std::string_view kAbilitiesOpen =
    R"({"battleData": {"listUpgradedSolidersLevel": [0, 0, 0, 0, 0, -1, -1, -1, -1]}})";

class DefenceGun : public BattleTest {
protected:
    void SetUp() override {
        Boot(kAbilitiesOpen);
        LoadSceneManager::LoadScene(SceneName::BattleField, false);
        PlayOpening();
        RunSeconds(0.5);  // the panels slide in
    }
};

TEST_F(DefenceGun, AutoFirstThenTheGunFiresItsBulletsOnceAndSinks) {
    ASSERT_TRUE(Tap("defenseBtn"));
    EXPECT_FALSE(Gun().defensePanel->IsActive());  // only during auto
    EXPECT_TRUE(Sees("NormalSmallDialog/body/contentText"));
    RunSeconds(0.5);
    // The refusal opened a dialog, which has to be closed before the auto button is tapped.
    ASSERT_TRUE(Tap("closeBtn"));
    RunSeconds(0.5);
    ASSERT_TRUE(Tap("autoPlayBtn"));
    EXPECT_TRUE(Hud().isAuto);
    EXPECT_EQ(Time::Scale(), 3);
    const int bullets = Gun().TotalBullet();
    // With no bullets at the start, the wait for an empty gun below would pass without a shot.
    ASSERT_GT(bullets, 0);
    int runOut = 0;
    GunDefenseControl::OnRunOutOfBullet.Add(&Gun(), [&runOut] { ++runOut; });
    ASSERT_TRUE(Tap("defenseBtn"));
    EXPECT_TRUE(Gun().defensePanel->IsActive());
    EXPECT_FALSE(Hud().bot->IsActive());
    // RunFor stops as soon as the condition holds and fails after the given seconds. The gun takes
    // clicks only some time after the panel shows.
    ASSERT_TRUE(session->RunFor(5, [] { return Gun().isClickGun; }));
    EXPECT_EQ(CameraController::Instance->mainCamera->size, ToFloat(CameraController::Instance->camZoomMin));
    ASSERT_TRUE(session->RunFor(60, [] { return Gun().TotalBullet() == 0; }));
    EXPECT_EQ(runOut, 1);
    ASSERT_TRUE(session->RunFor(5, [] { return !Gun().defensePanel->IsActive(); }));
    EXPECT_TRUE(Hud().bot->IsActive());
    EXPECT_FALSE(Hud().defenseBtn->IsInteractable());
    ASSERT_TRUE(Tap("defenseBtn"));
    RunFrames(2);
    EXPECT_FALSE(Gun().defensePanel->IsActive());
}

TEST_F(DefenceGun, ABattleThatEndsWhileTheGunRisesSeesNoShot) {
    const int bullets = Gun().TotalBullet();
    Gun().SetupGunDefense();
    RunSeconds(1.5);
    BattleFieldControl::EndGame(false);
    // In the test above the gun is ready within 5 seconds of the tap, so 6 more seconds would
    // reveal a rise that the end of the battle had not stopped.
    RunSeconds(6);
    EXPECT_FALSE(Gun().isClickGun);
    EXPECT_FALSE(Gun().defensePanel->IsActive());
    EXPECT_EQ(Gun().TotalBullet(), bullets);
}

}  // namespace
}  // namespace wk
