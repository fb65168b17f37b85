/*
 * Taps the summon and bonus buttons in a running battle and watches the stack of waiting soldiers,
 * the slots on the field and the bonus points. Each test first sets the stack by hand. A press
 * moves a soldier from the stack to a slot, a bonus trades points for soldiers on the stack, and
 * game time refills the stack up to its limit.
 */
#include "battle/deploy/spawn_soldier_manager.hpp"

#include "battle/field/battle_field_messages.hpp"
#include "battle/field/battle_fixture.hpp"
#include "battle/hud/battle_field_ui_manager.hpp"
#include "battle/soldiers/soldier_battle_field_manager.hpp"
#include "engine/canvas/image.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {
namespace {

SpawnSoldierManager& Spawn() { return *SpawnSoldierManager::Instance; }
BattleData& Saved() { return BattleDataManager::Instance->data; }
const BattleFieldStats& Stats() { return PullSourceManager::commonData.battleFieldStats; }

// Every kind summoned before, so that no guide holds the field.
constexpr std::string_view kVeteran = R"({"battleData": {"listUpgradedSolidersLevel": [0, 0, 0, 0, 0, 0, 0, 0, 0]}})";

class Deployment : public BattleTest {
protected:
    void SetUp() override {
        // EnterBattle boots without a save, so the steps are spelled out here to start from the
        // veteran's.
        Boot(kVeteran);
        LoadSceneManager::LoadScene(SceneName::BattleField, false);
        PlayOpening();
        RunSeconds(0.5);  // the panels slide in
    }
    void Press(int times) {
        // A tap counts as done even when nothing is placed, so twelve presses pass on a stack of
        // ten. A failed assertion leaves this helper but not the test that called it.
        for (int i = 0; i < times; ++i) ASSERT_TRUE(Tap("spawnSoldierBtn"));
    }
};

TEST_F(Deployment, EachPressPlacesOneFromTheStackAndEveryTenthEarnsAPoint) {
    Saved().currentBonusSoldier = 1;
    Spawn().SetCurrentStackSoldier(10);
    int presses = 0;
    SpawnSoldierManager::OnClickSpawnSoldier.Add(&Spawn(), [&presses] { ++presses; });
    Press(12);
    EXPECT_EQ(SoldierBattleFieldManager::Instance->numberSolider, 10);
    EXPECT_EQ(SpawnSoldierManager::CurrentStackSoldier(), 0);
    EXPECT_EQ(presses, 10);  // an empty stack tells nobody
    EXPECT_EQ(Saved().currentBonusSoldier, 2);
    EXPECT_TRUE(Sees("\"0/20\""));
    // Bonus points over the price of the next bonus: the tenth soldier raised 1 to 2.
    EXPECT_TRUE(Sees("\"2/2\""));
}

// Quick presses each flash on the button, and every flash goes back to the pool after its second.
TEST_F(Deployment, EachPressFlashesWhileTheLastFlashStillPlays) {
    Spawn().SetCurrentStackSoldier(10);
    const Node& button = BattleFieldUIManager::Instance->spawnSoldierBtn->node();
    const Node& pool = *BattleFieldUIManager::Instance->listAvailableSpawnEff;
    const auto flashes = [&button] {
        int count = 0;
        for (int i = 0; i < button.ChildCount(); ++i) count += button.Child(i).Name() == "spawnEffect" ? 1 : 0;
        return count;
    };
    Press(3);
    EXPECT_EQ(flashes(), 3);
    RunSeconds(1.5);
    EXPECT_EQ(flashes(), 0);
    EXPECT_EQ(pool.ChildCount(), 3);
    Press(1);
    EXPECT_EQ(flashes(), 1);
    EXPECT_EQ(pool.ChildCount(), 2) << "a flash at rest is used again";
}

TEST_F(Deployment, WithEverySlotTakenAPressCostsNothing) {
    Spawn().SetCurrentStackSoldier(20);
    Press(12);
    // Twelve soldiers left the stack of 20 and fill the field; the thirteenth press finds no slot
    // and takes nothing.
    EXPECT_EQ(SpawnSoldierManager::CurrentStackSoldier(), 8);
    Press(1);
    EXPECT_EQ(SpawnSoldierManager::CurrentStackSoldier(), 8);
    EXPECT_TRUE(session->RunFor(3, [this] { return Sees("\"Every slot is taken: merge soldiers to make room!\""); }));
}

// The first bonus of a battle costs two points and brings four soldiers when its icons land; the next costs four.
TEST_F(Deployment, TheBonusPaysTheDoubledPriceWhenItsIconsLand) {
    TutorialDataManager::Instance->AddDoneTut("Bonus_Soldier");
    PullSourceManager::commonData.battleFieldStats.timeCooldownStackSolider = 1000;  // no refill meanwhile
    Spawn().SetCurrentStackSoldier(3);
    Saved().currentBonusSoldier = 3;
    // The points were written straight into the save, so the bar has to be told; 3 points against
    // a price of 2 fill it to 1, not 1.5.
    Spawn().UpdateViewBonusSoldier();
    const Image& bar = *BattleFieldUIManager::Instance->fillBonusSoldierImage;
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(bar.fillAmount, 1);
    ASSERT_TRUE(Tap("bonusSoldierBtn"));
    EXPECT_EQ(Saved().currentBonusSoldier, 1);
    // The price has doubled from 2 to 4, so the one point left is a quarter of it, which is where
    // the bar settles at 0.25.
    EXPECT_EQ(Spawn().bonusSoldierSample, 4);
    EXPECT_GT(bar.fillAmount, 0.5f) << "the bar drains; it does not jump";
    EXPECT_EQ(SpawnSoldierManager::CurrentStackSoldier(), 3);
    ASSERT_TRUE(session->RunFor(5, [] { return SpawnSoldierManager::CurrentStackSoldier() > 3; }));
    EXPECT_EQ(SpawnSoldierManager::CurrentStackSoldier(), 7);
    ASSERT_TRUE(Tap("bonusSoldierBtn"));
    RunSeconds(3);
    EXPECT_EQ(Saved().currentBonusSoldier, 1);
    EXPECT_EQ(SpawnSoldierManager::CurrentStackSoldier(), 7);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.25f);
}

TEST_F(Deployment, TheStackRefillsInGameTimeUpToItsLimit) {
    Spawn().SetCurrentStackSoldier(0);
    const double cooldown = static_cast<double>(Stats().timeCooldownStackSolider);
    Dialog::Instance->OpenNormalSmallDialog([] { SetupExitBattleScene(*Dialog::NormalSmallDialogI); });
    RunSeconds(2 * cooldown);
    EXPECT_EQ(SpawnSoldierManager::CurrentStackSoldier(), 0);
    Dialog::Instance->CloseAllCurrentDialogs();
    BattleFieldControl::ChangeSpeed(true);
    // RunSeconds counts real time, and at triple speed two thirds of a cooldown are two whole ones
    // in game time: for a cooldown of 3 seconds, 2 real seconds make 6. The extra tenth carries it
    // past the second refill.
    RunSeconds(cooldown * 2 / 3 + 0.1);
    EXPECT_EQ(SpawnSoldierManager::CurrentStackSoldier(), 2);
    Spawn().SetCurrentStackSoldier(Stats().maxStackSolider);
    RunSeconds(cooldown);
    EXPECT_EQ(SpawnSoldierManager::CurrentStackSoldier(), Stats().maxStackSolider);
}

}  // namespace
}  // namespace wk
