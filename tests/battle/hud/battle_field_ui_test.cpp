#include "battle/hud/battle_field_ui_manager.hpp"

#include "battle/deploy/spawn_soldier_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/field/battle_fixture.hpp"
#include "battle/results/result_battle_manager.hpp"
#include "battle/soldiers/soldier_battle_field_manager.hpp"
#include "battle/soldiers/solider_battle_field_control.hpp"
#include "battle/zombies/zombie_battle_field_manager.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

BattleFieldUIManager& Hud() { return *BattleFieldUIManager::Instance; }
SoldierBattleFieldManager& Soldiers() { return *SoldierBattleFieldManager::Instance; }

class BattleInterface : public BattleTest {
protected:
    void EnterAs(std::string_view record) {
        Boot(record);
        LoadSceneManager::LoadScene(SceneName::BattleField, false);
        PlayOpening();
        RunSeconds(0.5);  // the panels slide in
    }
};

TEST_F(BattleInterface, AutoStaysShutUntilTheGrenadier) {
    EnterAs({});
    ASSERT_TRUE(Tap("autoPlayBtn"));
    EXPECT_FALSE(Hud().isAuto);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(session->RunFor(3, [this] { return Sees("\"Summon a Grenadier first to unlock this!\""); }));
}

// Summoning a Grenadier for the first time opens the abilities within the battle.
TEST_F(BattleInterface, TheFirstGrenadierOpensAutoWhichSpendsTheStackMergesAndRunsFast) {
    EnterAs(R"({"battleData": {"listUpgradedSolidersLevel": [0, 0, 0, 0, -1, -1, -1, -1, -1]}})");
    Soldiers().SpawnSolider(BattleFieldUIManager::kSpecialAbilityKind, 11, false, {});
    ASSERT_TRUE(session->RunFor(5, [] { return BattleDataManager::Instance->data.listUpgradedSolidersLevel[4] == 0; }));
    // The greeting of the new kind comes first, over the abilities' dialog.
    ASSERT_TRUE(session->RunFor(3, [this] { return Sees("\"New troops!\""); }));
    RunSeconds(1.5);
    ASSERT_TRUE(Tap("NewArmy/bgGetCard"));
    ASSERT_TRUE(session->RunFor(2, [this] { return Sees("\"New Abilities\""); }));
    RunSeconds(0.5);
    ASSERT_TRUE(Tap("mainBtn"));
    RunSeconds(0.5);
    PullSourceManager::commonData.battleFieldStats.timeCooldownStackSolider = 1000;  // no refill meanwhile
    SpawnSoldierManager::Instance->SetCurrentStackSoldier(7);
    ASSERT_TRUE(Tap("autoPlayBtn"));
    EXPECT_TRUE(Hud().isAuto);
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_EQ(SpawnSoldierManager::CurrentStackSoldier(), 0);
    // Seven recruits in auto merge as they become ready: 7 = 4 + 2 + 1.
    RunSeconds(2);
    EXPECT_EQ(Soldiers().SolidersOf(0).size(), 1u);
    EXPECT_EQ(Soldiers().SolidersOf(1).size(), 1u);
    EXPECT_EQ(Soldiers().SolidersOf(2).size(), 1u);
}

// The first battle's finger on the spawn button goes with the battle, and does not point through the result.
TEST_F(BattleInterface, TheGuidesFingerLeavesWhenTheBattleEnds) {
    EnterAs({});
    EXPECT_TRUE(Sees("spawnSoldier/focusFingerCV"));
    BattleFieldControl::EndGame(false);
    RunSeconds(1.5);
    EXPECT_TRUE(Sees("defeatExitBtn"));
    EXPECT_FALSE(Sees("focusFingerCV"));
}

// Nor do the two soldiers that the merge guide lifts over its dark panel stand over the result.
TEST_F(BattleInterface, TheMergeGuidesSoldiersComeDownWhenTheBattleEnds) {
    EnterAs({});
    Soldiers().SpawnSolider(0, 0, false, {});
    Soldiers().SpawnSolider(0, 1, false, {});
    const auto lifted = [] {
        return std::ranges::count_if(Soldiers().SolidersOf(0), [](const Ref<SoliderBattleFieldControl>& solider) {
            return solider && solider->body->sorting.layer == ResultBattleManager::kGuideSorting.layer;
        });
    };
    ASSERT_TRUE(session->RunFor(5, [&] { return lifted() == 2; }));
    BattleFieldControl::EndGame(true);
    RunSeconds(1.5);
    EXPECT_EQ(lifted(), 0);
    EXPECT_FALSE(ResultBattleManager::Instance->isBlackPanel);
}

TEST_F(BattleInterface, TheSpeedButtonIsDimAtNormalSpeed) {
    EnterAs({});
    const auto alpha = [] { return Hud().speedUpGameplayBtn->face->color.a; };
    EXPECT_FLOAT_EQ(alpha(), 0.7f);
    ASSERT_TRUE(Tap("speedUpGameplayBtn"));
    RunSeconds(0.1);
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

// A soldier's crit rate may have a fraction, and shows it; a zombie's board opens in auto too.
TEST_F(BattleInterface, TheBoardShowsTheStatsOfWhatIsTapped) {
    EnterAs({});
    Soldiers().SpawnSolider(0, 5, false, {});
    RunSeconds(2);
    ASSERT_FALSE(Soldiers().SolidersOf(0).empty());
    auto& soldier = *Soldiers().SolidersOf(0).back();
    soldier.critRate = 7.5f;
    soldier.critCoeff = 1.5f;
    Hud().ViewSoliderProfile(soldier);
    EXPECT_EQ(Hud().statsCharacterText[2]->GetText(), "7.5%");
    EXPECT_EQ(Hud().statsCharacterText[3]->GetText(), "x1.5");
    EXPECT_FALSE(Hud().statsCharacterText[4]->node().IsActiveInHierarchy());

    ASSERT_TRUE(session->RunFor(20, [] { return !ZombieBattleFieldManager::listZombies.empty(); }));
    Hud().isAuto = true;
    Hud().inforBoard->SetActive(false);
    Hud().ViewZombieProfile(*ZombieBattleFieldManager::listZombies.front());
    EXPECT_TRUE(Hud().inforBoard->IsActive());
    EXPECT_TRUE(Hud().statsCharacterText[4]->node().IsActiveInHierarchy());
}

}  // namespace
}  // namespace wk
