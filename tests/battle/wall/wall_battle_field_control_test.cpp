/*
 * Checks how the wall gains, loses and regains health in a battle, and how its repairs are paid in
 * iron. The fixture works on the game's singletons, so StartWith puts stats and iron in place
 * before a test acts on the wall. Hits go in through BeAttack and repairs through RepairOnce,
 * while the iron bill is settled when BattleFieldControl::EndGame runs.
 */
#include "battle/wall/wall_battle_field_control.hpp"

#include "battle/field/battle_fixture.hpp"
#include "city/resources/resources_data_manager.hpp"

namespace wk {
namespace {

class WallBattleFieldControlTest : public BattleTest {
protected:
    static WallBattleFieldControl& Wall() { return *WallBattleFieldControl::Instance; }
    // Clears both kinds of iron store and puts the whole amount into the first barrier, so
    // TotalIron starts at exactly this number.
    static void HoldIron(int iron) {
        ResourcesData& data = ResourcesDataManager::Instance->data;
        for (ResourceHouseData& house : data.barriers) house.currentValue = Number(0);
        for (ResourceHouseData& house : data.securities) house.currentValue = Number(0);
        data.barriers.at(0).currentValue = Number(iron);
    }
    void StartWith(WallStats stats, WallTankShare tanks = {}, int iron = 0) {
        EnterBattle();
        PlayOpening();
        BattleDataManager::Instance->wallStats = stats;
        HoldIron(iron);
        Wall().InitWall(tanks);
    }
};

TEST_F(WallBattleFieldControlTest, TanksLendTheirHealthAndArmourAndEveryHitCostsAtLeastOne) {
    const WallStats stats{.hp = 1000, .armor = 30, .healRecovery = 0};
    StartWith(stats, {.hp = 500, .def = 10});
    // The tanks' share comes on top of the buffed wall; armour is not buffed.
    EXPECT_EQ(Wall().Hp(), stats.HpAfterBuff() + 500);
    EXPECT_EQ(Wall().Armor(), 40);
    struct Case {
        int damage;
        float loss;
    };
    // Armour is 30 + 10 = 40, so 100 damage costs 60. Damage of 40 would cost 0 and damage of 10
    // would cost -30, and both are raised to 1.
    for (const Case& c : {Case{100, 60}, Case{40, 1}, Case{10, 1}}) {
        const float before = Wall().CurrentHp();
        Wall().BeAttack(c.damage);
        EXPECT_EQ(before - Wall().CurrentHp(), c.loss) << c.damage;
    }
}

TEST_F(WallBattleFieldControlTest, RepairsSpendNoMoreIronThanThePlayerHadAndTheBillIsPaidOnce) {
    StartWith({.hp = 1000, .armor = 0, .healRecovery = 30}, {}, 50);
    const float full = ToFloat(Wall().Hp());
    ASSERT_GE(Wall().RecoveryHpPerSecond(), 30);
    Wall().BeAttack(10);
    // The rate is at least 30, but only 10 health is missing, so the repair stops at full health
    // and bills 10.
    EXPECT_TRUE(Wall().RepairOnce());
    EXPECT_EQ(Wall().CurrentHp(), full);
    EXPECT_EQ(Wall().RecoveryHp(), 10);
    Wall().BeAttack(200);
    while (Wall().RepairOnce()) {
    }
    // 10 of the 50 iron went into the first repair, so just 40 of the 200 lost points come back
    // before RepairOnce returns false.
    EXPECT_EQ(Wall().RecoveryHp(), 50);
    EXPECT_EQ(Wall().CurrentHp(), full - 200 + 40);
    BattleFieldControl::EndGame(true);
    BattleFieldControl::EndGame(false);
    EXPECT_EQ(ResourcesDataManager::Instance->TotalIron(), 0);
}

TEST_F(WallBattleFieldControlTest, TheFallAnnouncesOneDefeatAndThenTheWallIgnoresEverything) {
    // Plenty of iron is held, so the refused repair below comes from the fall and not from an
    // empty store.
    StartWith({.hp = 5, .armor = 0, .healRecovery = 30}, {}, 1000);
    int defeats = 0;
    // A win would add 100 and a defeat adds 1, so a total of 1 means exactly one defeat and no
    // win.
    BattleFieldControl::OnEndGame.Add(&Wall(), [&defeats](bool isWin) { defeats += isWin ? 100 : 1; });
    Wall().BeAttack(20);
    EXPECT_TRUE(Wall().isBrokenWall);
    EXPECT_EQ(Wall().CurrentHp(), 0);
    Wall().BeAttack(20);
    EXPECT_FALSE(Wall().RepairOnce());
    RunSeconds(3);
    EXPECT_EQ(Wall().CurrentHp(), 0);
    EXPECT_EQ(defeats, 1);
}

TEST_F(WallBattleFieldControlTest, AWonBattleWithoutDamageLeavesTheIron) {
    StartWith({.hp = 1000, .armor = 0, .healRecovery = 30}, {}, 70);
    RunSeconds(3);
    BattleFieldControl::EndGame(true);
    EXPECT_EQ(ResourcesDataManager::Instance->TotalIron(), 70);
}

}  // namespace
}  // namespace wk
