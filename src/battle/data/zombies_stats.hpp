// The game-table rows of the zombie kinds, and how level and size raise them.
#pragma once

#include <string>

#include "engine/serial/describe.hpp"

namespace wk {

WK_ENUM(ZombieSize, normal, big, boss)
WK_ENUM(ZombieType, melle, range)

struct BaseZombiesStats {
    int id = 0;  // melee and ranged kinds share one set of ids, so this is no position
    std::string nameZombie;
    int damage = 0;
    int hp = 0;
    int armor = 0;
    int moveSpeed = 0;
    int attackSpeed = 0;
    int critRate = 0;     // percent
    float critCoeff = 0;  // percent added to the damage, unlike a soldier's

    WK_FIELDS(BaseZombiesStats, id, nameZombie, damage, hp, armor, moveSpeed, attackSpeed, critRate, critCoeff)
};

struct MelleZombiesStats : BaseZombiesStats {
    WK_DERIVED_FIELDS(MelleZombiesStats, BaseZombiesStats)
};

struct RangeZombiesStats : BaseZombiesStats {
    int bulletSpeed = 0;
    int attackRange = 0;

    WK_DERIVED_FIELDS(RangeZombiesStats, BaseZombiesStats, bulletSpeed, attackRange)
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
};

}  // namespace wk
