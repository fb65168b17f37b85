/*
 * Checks the pure arithmetic of tanks, soldiers and zombies against small tables, without starting
 * the game. The fixture overwrites the shared tables and restores them afterwards, so the tests
 * can call the static functions that read them. Expected values are whole numbers worked out with
 * truncation, which fixes the rounding as well as the formulas.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/army/battle_data_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

using testing::FieldsAre;

constexpr int kLargest = std::numeric_limits<int>::max();

// Round figures of its own, so that a change of balance changes nothing here.
class ArmyArithmetic : public testing::Test {
protected:
    ArmyArithmetic() {
        tank.damage = 100;
        tank.def = 10;
        tank.hp = 1000;
        tank.typeEffect = 1;
        tank.coeffEffect = 100;
        tables.listHeavyTanksStats = {tank};
        tables.upgradeArmiesStats.upgradeSoldierStats.atk = 10;
        tables.upgradeArmiesStats.upgradeHeavyTankStats.indexUpgrades[0] = {1, 2, 8, 3, 30, 4};
        tables.upgradeArmiesStats.upgradeHeavyTankStats.moneyUpgradeBase = {1000, 500, 0};
        tables.listMelleZombiesStats = {{{7, "Walker", 200, 100, 20, 5, 10, 0, 50}}};
        tables.listRangeZombiesStats = {{{7, "Twin"}, 1, 1}, {{3, "Spitter", 200, 100, 20, 5, 10, 0, 1.5f}, 9, 6}};
        tables.upgradeZombiesStats = {10, 15, 0, 0, 3, 2, 10};
    }
    // Tables and buffs are shared by the whole process, so values left behind would leak into the
    // tests that run next.
    ~ArmyArithmetic() override {
        tables = before;
        for (Buff* buff : BuffManager::listAllBuffs) buff->ResetBuff();
    }

    FirebaseCommonData& tables = PullSourceManager::commonData;
    // Copied while the members are initialised, in order of declaration and before the
    // constructor's body changes the tables. It must stay below the reference it copies from.
    const FirebaseCommonData before = tables;
    HeavyTanksStats tank;
};

TEST_F(ArmyArithmetic, TanksGrowWithTierLevelAndEvolution) {
    EXPECT_EQ(HeavyTanksStats::Alpha(tank), (StatWeights{0.15f, 0.3f, 0.15f}));
    // Each tier adds the weights above: 100 * (1 + 2 * 0.15) = 130. A level adds 23 damage here,
    // so level 9 gives 100 + 9 * 23 = 307, but levels 10 and 30 add four times that, 92. The step
    // grows with the tier too: 23 * 1.3 = 29.9, cut to 29, gives 159.
    const struct {
        int tier, level, damage, def, hp;
    } cases[] = {{0, 0, 100, 10, 1000},   {2, 0, 130, 16, 1300},   {0, 9, 307, 46, 2620}, {0, 10, 399, 58, 3520},
                 {0, 29, 836, 134, 6940}, {0, 30, 928, 146, 7840}, {2, 1, 159, 22, 1534}};
    for (const auto& [tier, level, damage, def, hp] : cases) {
        const auto stats = HeavyTanksStats::FullStats(0, tier, level, HeavyTanksStats::UpgradeTierStats(0, tier));
        EXPECT_THAT(std::tie(stats.damage, stats.def, stats.hp), FieldsAre(damage, def, hp)) << tier << " " << level;
    }
    EXPECT_EQ(BattleDataManager::GetPowerOfHeavyTank(tank), Number(330));
}

TEST_F(ArmyArithmetic, BuffsTruncateAndTheTankBuffsAddUp) {
    SoldierStats soldier{{.id = 4, .damage = 85}};
    soldier.UpgradeSoliderLv(1);
    BuffManager::IncreaseSoldierAttack.SetBuffValue("vip", 10);
    EXPECT_EQ(soldier.damage, 99);
    // 99 * 1.1 = 108.9, cut to 108.
    EXPECT_EQ(soldier.DamageAfterBuff(), 108);

    BuffManager::IncreaseTankAttack.SetBuffValue("vip", 50);
    BuffManager::IncreaseTankStats.SetBuffValue("vip", 25);
    // The two percentages are added before they apply: 50 + 25 gives 175, where multiplying would
    // give 187. The defence of 12.5 is cut to 12.
    EXPECT_THAT(std::tuple(tank.DamageAfterBuff(), tank.DefAfterBuff(), tank.HpAfterBuff()), FieldsAre(175, 12, 1250));
}

TEST_F(ArmyArithmetic, PricesAttackTimesAndStars) {
    EXPECT_THAT(BattleDataManager::MaterialUpgradeHeavyTankAtLevel(0), FieldsAre(1000, 500));
    // Each level adds a tenth of the base price: 1000 + 25 * 100 = 3500. The total below covers
    // three levels from level 9 on: 1900 + 2000 + 2100 = 6000.
    EXPECT_THAT(BattleDataManager::MaterialUpgradeHeavyTankAtLevel(25), FieldsAre(3500, 1750));
    EXPECT_THAT(BattleDataManager::TotalMaterialUpgrade(9, 3), FieldsAre(6000, 3000));
    // 400 more speed takes one second off the interval, which does not fall below 0.25.
    for (const auto& [speed, seconds] : {std::pair{10, 2.25f}, {410, 1.25f}, {810, 0.25f}, {1000, 0.25f}})
        EXPECT_EQ(BattleDataManager::ConvertASToAT(speed), seconds);
    // Five tiers share a picture, and the count starts again at one: tier 7 is 5 + 2, so picture 1
    // with 3 stars.
    for (const auto& [tier, picture, count] : {std::tuple{0, 0, 1}, {7, 1, 3}, {9, 1, 5}, {15, 3, 1}})
        EXPECT_THAT(BattleDataManager::StarUnit(tier), FieldsAre(picture, count));
}

TEST_F(ArmyArithmetic, ZombiesGrowStepByStepAndSaturate) {
    using enum ZombieSize;
    // Health grows by 15 percent per level and is cut at each step: 100, 115, 132. Big doubles the
    // values and boss multiplies them by 10; difficulty 1 multiplies by 10, and 2 or higher by 20.
    // A boss at difficulty 2 thus has 100 * 10 * 20 = 20000. Results too large for an int stop at
    // the largest one.
    const struct {
        BasicDataZombie zombie;
        int difficulty, hp, range, criticalDamage;
    } cases[] = {{{7, 0, normal}, 0, 100, 0, 300},   {{7, 2, normal}, 0, 132, 0, 363},
                 {{3, 0, normal}, 0, 100, 6, 203},   {{3, 0, big}, 0, 200, 12, 406},
                 {{7, 0, big}, 1, 2000, 0, 6000},    {{3, 0, boss}, 2, 20000, 60, 40600},
                 {{7, 0, normal}, 5, 2000, 0, 6000}, {{7, 500, boss}, 2, kLargest, 0, kLargest}};
    for (const auto& [zombie, difficulty, hp, range, criticalDamage] : cases) {
        const RangeZombiesStats stats = BaseZombiesStats::InBattle(zombie, difficulty);
        EXPECT_THAT(std::tuple(stats.hp, stats.attackRange, stats.CriticalDamage()),
                    FieldsAre(hp, range, criticalDamage));
    }
    // Id 7 is in both tables, and the melee entry wins, which is also why its range above is 0.
    EXPECT_EQ(BaseZombiesStats::GetNameZombie(7), "Walker");
    EXPECT_EQ(BaseZombiesStats::PowerZombies(3, 0, normal), Number(345));
    EXPECT_EQ(BaseZombiesStats::PowerZombies(7, 500, boss), Number(kLargest));
}

}  // namespace
}  // namespace wk
