// The game-table rows of what defends the city: soldiers, heavy tanks, the wall and its gun.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/math/bound.hpp"
#include "engine/serial/describe.hpp"

namespace wk {

WK_ENUM(ArmiesType, solider, heavyTank)

// For attack, defence and health.
using StatWeights = std::array<float, 3>;

// Far above any row, and far enough below the largest int that a level's or a buff's growth still saturates cleanly.
inline constexpr int kMostArmyStat = 10'000'000;
inline constexpr int kMostArmySpeed = 10'000;
inline constexpr int kMostArmyLevel = 10'000;
inline constexpr int kMostArmyPrice = 100'000'000;
inline constexpr float kMostArmyFactor = 1000;
inline constexpr int kWholePercentRate = 100;
inline constexpr int kMostSeconds = 86'400;

struct ArmiesBaseStats {
    static constexpr int kMaxAttackSpeed = 1000;

    int id = 0;  // also the row's position
    std::string nameArmy;
    int damage = 0;
    int bulletSpeed = 0;
    int attackSpeed = 0;
    int critRate = 0;     // percent
    float critCoeff = 0;  // multiplies the damage
    int attackRange = 0;

    WK_FIELDS(ArmiesBaseStats, id, nameArmy, damage, bulletSpeed, attackSpeed, critRate, critCoeff, attackRange)
    bool AfterRead() {
        Bound(damage, 0, kMostArmyStat);
        Bound(bulletSpeed, 0, kMostArmySpeed);
        Bound(attackSpeed, 0, kMaxAttackSpeed);
        Bound(critRate, 0, kWholePercentRate);
        Bound(critCoeff, 0, kMostArmyFactor);
        Bound(attackRange, 0, kMostArmySpeed);
        return true;
    }
};

struct SoldierStats : ArmiesBaseStats {
    int DamageAfterBuff() const;
    void UpgradeSoliderLv(int delta);

    WK_DERIVED_FIELDS(SoldierStats, ArmiesBaseStats)
};

struct HeavyTanksStats : ArmiesBaseStats {
    // The stats of an owned tank at its tier, from which its levels grow.
    struct UpgradeIndex {
        int atk = 0;
        int armor = 0;
        int hp = 0;
    };

    int rareLevel = 0;    // 0 R, 1 SR, 2 SSR
    int coeffEffect = 0;  // how much faster the favoured stat grows, in percent
    int typeEffect = 0;   // the favoured stat: 0 attack, 1 defence, 2 health
    int hp = 0;
    int def = 0;
    // The rest is only shown in the tank's profile.
    int lifeSteal = 0;
    int actionSpeed = 0;
    int dodgeRate = 0;
    int resistanceRate = 0;
    int armorBreakRate = 0;
    float armorBreakCoeff = 0;

    int DamageAfterBuff() const;
    int DefAfterBuff() const;
    int HpAfterBuff() const;

    // How fast each stat grows with a tier or a level.
    static StatWeights Alpha(const HeavyTanksStats& row);
    // What a level adds at a tier, besides its share of the tier stats.
    static StatWeights Beta(const StatWeights& alpha, int rareLevel, int tier);
    static UpgradeIndex UpgradeTierStats(int id, int tier);
    // The row of a kind, with the attack, defence and health of an owned tank.
    static HeavyTanksStats FullStats(int id, int tier, int level, const UpgradeIndex& tierStats);

    WK_DERIVED_FIELDS(HeavyTanksStats, ArmiesBaseStats, rareLevel, coeffEffect, typeEffect, hp, def, lifeSteal,
                      actionSpeed, dodgeRate, resistanceRate, armorBreakRate, armorBreakCoeff)
    bool AfterRead() {
        ArmiesBaseStats::AfterRead();
        Bound(rareLevel, 0, kRarities - 1);
        Bound(coeffEffect, 0, kMostArmyStat);
        Bound(typeEffect, 0, kStatKinds - 1);
        for (int* stat : {&hp, &def, &lifeSteal, &actionSpeed, &dodgeRate, &resistanceRate, &armorBreakRate})
            Bound(*stat, 0, kMostArmyStat);
        Bound(armorBreakCoeff, 0, kMostArmyFactor);
        return true;
    }

private:
    static constexpr int kRarities = 3;
    static constexpr int kStatKinds = 3;
};

struct WallStats {
    int hp = 0;
    int armor = 0;
    int healRecovery = 0;  // health a second, paid for in iron

    int HpAfterBuff() const;
    int HealRecoveryAfterBuff() const;

    WK_FIELDS(WallStats, hp, armor, healRecovery)
    bool AfterRead() {
        for (int* stat : {&hp, &armor, &healRecovery}) Bound(*stat, 0, kMostArmyStat);
        return true;
    }
};

struct GunStats {
    int totalBullet = 0;  // for one battle
    int damage = 0;
    int bulletSpeed = 0;
    int attackSpeed = 0;

    WK_FIELDS(GunStats, totalBullet, damage, bulletSpeed, attackSpeed)
    bool AfterRead() {
        Bound(totalBullet, 0, kMostBullets);
        Bound(damage, 0, kMostArmyStat);
        Bound(bulletSpeed, 0, kMostArmySpeed);
        Bound(attackSpeed, 0, ArmiesBaseStats::kMaxAttackSpeed);
        return true;
    }

private:
    static constexpr int kMostBullets = 10'000;  // each is a node on the battlefield
};

// Times are in seconds.
struct BattleFieldStats {
    int maxStackSolider = 0;
    float timeCooldownStackSolider = 0;
    int speedUpTime = 0;
    int autoPlayTime = 0;
    int speedUpSpawnAdsCoeff = 0;

    WK_FIELDS(BattleFieldStats, maxStackSolider, timeCooldownStackSolider, speedUpTime, autoPlayTime,
              speedUpSpawnAdsCoeff)
    bool AfterRead() {
        Bound(maxStackSolider, 0, kMostStacked);
        Bound(timeCooldownStackSolider, kShortestCooldown, kMostSeconds);
        Bound(speedUpTime, 0, kMostSeconds);
        Bound(autoPlayTime, 0, kMostSeconds);
        Bound(speedUpSpawnAdsCoeff, 1, kMostSpeedUp);
        return true;
    }

private:
    static constexpr int kMostStacked = 1000;
    static constexpr float kShortestCooldown = 0.1f;  // it divides
    static constexpr int kMostSpeedUp = 100;
};

struct UpgradeArmiesStats {
    struct UpgradeSoldierStat {
        int atk = 0;  // gained a level, on top of the soldier's id
        int moneyUpgradeBase = 0;
        int maxLevel = 0;

        WK_FIELDS(UpgradeSoldierStat, atk, moneyUpgradeBase, maxLevel)
        bool AfterRead() {
            Bound(atk, 0, kMostArmyStat);
            Bound(moneyUpgradeBase, 0, kMostArmyPrice);
            Bound(maxLevel, 0, kMostArmyLevel);
            return true;
        }
    };

    struct UpgradeHeavyTankStat {
        // What a level adds to each stat, and how many levels an evolution is worth to it.
        struct IndexUpgrade {
            int def = 0;
            int evolveDef = 0;
            int atk = 0;
            int evolveAtk = 0;
            int hp = 0;
            int evolveHp = 0;

            WK_FIELDS(IndexUpgrade, def, evolveDef, atk, evolveAtk, hp, evolveHp)
            bool AfterRead() {
                for (int* stat : {&def, &atk, &hp}) Bound(*stat, 0, kMostArmyStat);
                for (int* levels : {&evolveDef, &evolveAtk, &evolveHp}) Bound(*levels, 0, kMostArmyLevel);
                return true;
            }
        };

        int resetTankDiamond = 0;
        std::vector<int> maxLevel;         // by tier
        std::vector<int> evolveLevel;      // the levels from which the next step is an evolution
        std::vector<int> rewardNewTankId;  // packages
        std::vector<float> upgradeTierCoeff;
        std::array<int, 3> moneyUpgradeBase{};      // gold, potion, and diamonds for an evolution
        std::array<IndexUpgrade, 3> indexUpgrades;  // by rarity

        WK_FIELDS(UpgradeHeavyTankStat, resetTankDiamond, maxLevel, evolveLevel, rewardNewTankId, upgradeTierCoeff,
                  moneyUpgradeBase, indexUpgrades)
        // Which packages there are is for the whole set of tables to say.
        bool AfterRead() {
            Bound(resetTankDiamond, 0, kMostArmyPrice);
            Bound(maxLevel, 0, kMostArmyLevel);
            Bound(evolveLevel, 0, kMostArmyLevel);
            Bound(upgradeTierCoeff, 0.0f, kMostArmyFactor);
            Bound(moneyUpgradeBase, 0, kMostArmyPrice);
            return true;
        }
    };

    UpgradeSoldierStat upgradeSoldierStats;
    UpgradeHeavyTankStat upgradeHeavyTankStats;

    WK_FIELDS(UpgradeArmiesStats, upgradeSoldierStats, upgradeHeavyTankStats)
};

}  // namespace wk
