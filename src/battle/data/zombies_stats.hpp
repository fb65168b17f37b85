// The game-table rows of the zombie kinds, and how level and size raise them.
#pragma once

#include <string>

#include "engine/math/bound.hpp"
#include "engine/math/scalar.hpp"
#include "engine/serial/describe.hpp"
#include "foundation/number/number.hpp"

namespace wk {

WK_ENUM(ZombieSize, normal, big, boss)
WK_ENUM(ZombieType, melle, range)

struct BasicDataZombie;
struct RangeZombiesStats;

// Every stat stops growing at the largest int.
struct BaseZombiesStats {
    static constexpr int kMaxMoveSpeed = 30;
    static constexpr int kMostStat = 10'000'000;
    static constexpr int kMostSpeed = 10'000;
    static constexpr int kMostPercent = 10'000;

    int id = 0;  // melee and ranged kinds share one set of ids, so this is no position
    std::string nameZombie;
    int damage = 0;
    int hp = 0;
    int armor = 0;
    int moveSpeed = 0;
    int attackSpeed = 0;
    int critRate = 0;     // percent
    float critCoeff = 0;  // percent added to the damage, unlike a soldier's

    static constexpr int PowerLevelCoeff(int levelOfDifficult) {
        return levelOfDifficult == 0 ? 1 : levelOfDifficult == 1 ? 10 : 20;
    }
    static ZombieType CheckZombieType(int id);
    static std::string GetNameZombie(int id);
    // At the lowest difficulty.
    static Number PowerZombies(int id, int level, ZombieSize zombieSize);
    // One zombie as it enters a battle. A melee kind has no range and no bullet speed.
    static RangeZombiesStats InBattle(const BasicDataZombie& zombie, int levelOfDifficult);

    void UplevelEnemy(int level);
    void UpToBigZombie();
    void UpToBossZombie();
    void UpStatsDifficult(int levelOfDifficult) { Multiply(PowerLevelCoeff(levelOfDifficult)); }
    void Multiply(int factor);
    // What a critical hit of `damage` does: `critCoeff` percent more, saturating.
    static int CriticalHit(int damage, float critCoeff);
    int CriticalDamage() const { return CriticalHit(damage, critCoeff); }

    WK_FIELDS(BaseZombiesStats, id, nameZombie, damage, hp, armor, moveSpeed, attackSpeed, critRate, critCoeff)
    bool AfterRead() {
        for (int* stat : {&damage, &hp, &armor}) Bound(*stat, 0, kMostStat);
        Bound(moveSpeed, 0, kMaxMoveSpeed);
        Bound(attackSpeed, 0, kMostSpeed);
        Bound(critRate, 0, 100);
        Bound(critCoeff, 0, ToFloat(kMostPercent));
        return true;
    }
};

struct MelleZombiesStats : BaseZombiesStats {
    WK_DERIVED_FIELDS(MelleZombiesStats, BaseZombiesStats)
};

struct RangeZombiesStats : BaseZombiesStats {
    int bulletSpeed = 0;
    int attackRange = 0;

    // Raises it to a level, then to a size, which also lengthens its reach.
    void SetupEnemy(int level, ZombieSize zombieSize);
    void UpToBigZombie();
    void UpToBossZombie();

    WK_DERIVED_FIELDS(RangeZombiesStats, BaseZombiesStats, bulletSpeed, attackRange)
    bool AfterRead() {
        BaseZombiesStats::AfterRead();
        Bound(bulletSpeed, 0, kMostSpeed);
        Bound(attackRange, 0, kMostSpeed);
        return true;
    }
};

struct UpgradeZombiesStats {
    // Percent a level.
    int damageCoeff = 0;
    int hpCoeff = 0;
    int armorCoeff = 0;
    // Added a level.
    int moveCoeff = 0;
    int attackSpeedCoeff = 0;
    // Factors.
    int bigZombieCoeff = 0;
    int bossZombieCoeff = 0;

    WK_FIELDS(UpgradeZombiesStats, damageCoeff, hpCoeff, armorCoeff, moveCoeff, attackSpeedCoeff, bigZombieCoeff,
              bossZombieCoeff)
    bool AfterRead() {
        for (int* percent : {&damageCoeff, &hpCoeff, &armorCoeff}) Bound(*percent, 0, BaseZombiesStats::kMostPercent);
        Bound(moveCoeff, 0, BaseZombiesStats::kMaxMoveSpeed);
        Bound(attackSpeedCoeff, 0, BaseZombiesStats::kMostSpeed);
        for (int* factor : {&bigZombieCoeff, &bossZombieCoeff}) Bound(*factor, 1, kMostFactor);
        return true;
    }

private:
    static constexpr int kMostFactor = 1000;
};

}  // namespace wk
