// How level, size and difficulty raise a zombie's table row.
#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "remote/tables/table_faults.hpp"

namespace wk {
namespace {

const ZombiesModule& tables = PullSourceManager::commonData;

constexpr float kWholePercent = 100;

int Times(int value, int factor) { return SaturateToInt(std::int64_t{value} * factor); }
// Adds a flat amount per level, in 64 bits so that the product cannot overflow: 100 at level 3
// with 5 per level is 115.
int Raised(int value, int level, int perLevel) { return SaturateToInt(value + std::int64_t{level} * perLevel); }

// Returns a copy, so raising the stats does not touch the table. A melee row is widened to the
// ranged type, with the ranged-only fields at their defaults. The cast relies on CheckZombieType
// having found the id outside the melee list.
RangeZombiesStats RowOf(int id) {
    const BaseZombiesStats* row = FindZombieRow(tables, id);
    Require(row != nullptr, "no such zombie");
    if (BaseZombiesStats::CheckZombieType(id) == ZombieType::range) return static_cast<const RangeZombiesStats&>(*row);
    return {*row};
}

}  // namespace

// An id that is in no table counts as range too, so RowOf makes sure that the row exists before
// asking.
ZombieType BaseZombiesStats::CheckZombieType(int id) {
    const bool isMelee = std::ranges::count(tables.listMelleZombiesStats, id, &BaseZombiesStats::id) > 0;
    return isMelee ? ZombieType::melle : ZombieType::range;
}

// An unknown id gives an empty name here, whereas RowOf requires the row to exist.
std::string BaseZombiesStats::GetNameZombie(int id) {
    const BaseZombiesStats* row = FindZombieRow(tables, id);
    return row ? row->nameZombie : "";
}

// Rated at difficulty 0, with the same weight for all three stats.
Number BaseZombiesStats::PowerZombies(int id, int level, ZombieSize zombieSize) {
    constexpr float alpha = BattleDataManager::alpha;
    const RangeZombiesStats stats = InBattle({id, level, zombieSize}, 0);
    return BattleDataManager::GetPowerOfUnit(stats.damage, stats.armor, stats.hp, {alpha, alpha, alpha});
}

// The order matters: level growth comes first, the size factor multiplies the grown stats, and
// difficulty is applied to the result.
RangeZombiesStats BaseZombiesStats::InBattle(const BasicDataZombie& zombie, int levelOfDifficult) {
    RangeZombiesStats stats = RowOf(zombie.id);
    stats.SetupEnemy(zombie.level, zombie.zombieSize);
    stats.UpStatsDifficult(levelOfDifficult);
    return stats;
}

void BaseZombiesStats::UplevelEnemy(int level) {
    const UpgradeZombiesStats& growth = tables.upgradeZombiesStats;
    damage = Master::IncreaseValues(damage, level, growth.damageCoeff);
    hp = Master::IncreaseValues(hp, level, growth.hpCoeff);
    armor = Master::IncreaseValues(armor, level, growth.armorCoeff);
    // Both speeds grow by flat steps, but only movement has a ceiling of its own.
    moveSpeed = std::clamp(Raised(moveSpeed, level, growth.moveCoeff), 0, kMaxMoveSpeed);
    attackSpeed = Raised(attackSpeed, level, growth.attackSpeedCoeff);
}

void BaseZombiesStats::UpToBigZombie() { Multiply(tables.upgradeZombiesStats.bigZombieCoeff); }
void BaseZombiesStats::UpToBossZombie() { Multiply(tables.upgradeZombiesStats.bossZombieCoeff); }

// Move and attack speed are not multiplied, so size leaves them as the level made them.
void BaseZombiesStats::Multiply(int factor) {
    for (int* stat : {&damage, &hp, &armor}) *stat = Times(*stat, factor);
}

// critCoeff is the percent added on top of the hit: 200 damage with a coefficient of 50 gives 300.
int BaseZombiesStats::CriticalHit(int damage, float critCoeff) {
    return SaturateToInt(std::int64_t{damage} + ToInt(critCoeff * ToFloat(damage) / kWholePercent));
}

void RangeZombiesStats::SetupEnemy(int level, ZombieSize zombieSize) {
    UplevelEnemy(level);
    if (zombieSize == ZombieSize::boss) UpToBossZombie();
    if (zombieSize == ZombieSize::big) UpToBigZombie();
}

void RangeZombiesStats::UpToBigZombie() {
    BaseZombiesStats::UpToBigZombie();
    attackRange = Times(attackRange, tables.upgradeZombiesStats.bigZombieCoeff);
}

void RangeZombiesStats::UpToBossZombie() {
    BaseZombiesStats::UpToBossZombie();
    attackRange = Times(attackRange, tables.upgradeZombiesStats.bossZombieCoeff);
}

}  // namespace wk
