#include "battle/hud/battle_field_ui_manager.hpp"

#include "battle/deploy/spawn_soldier_manager.hpp"
#include "battle/field/battle_fixture.hpp"
#include "battle/soldiers/soldier_battle_field_manager.hpp"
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

}  // namespace
}  // namespace wk
