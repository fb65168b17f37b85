/*
 * Estimates a round without ticking through it: the army kills the zombies one after another in
 * order of arrival, and the wall suffers for the time each one stands at it. StrengthOf works out
 * a zombie's values from its row, level and size, and WallDamageIn combines them with the arrival
 * times into one sum. That sum is not capped at the wall's hp.
 */
#include "bake/tables/battle_estimate.hpp"

#include <algorithm>
#include <cmath>

#include "remote/tables/table_faults.hpp"

namespace wk::bake {
namespace {

constexpr double kSpeedPerUnit = 15;

struct Arrival {
    double time = 0;
    BasicDataZombie zombie;
};

double AttackPeriod(int attackSpeed) { return std::max(0.25, 2.25 - (attackSpeed - 10) / 400.0); }

double AfterArmor(double damage, double armor) { return std::max(1.0, damage - armor); }

std::vector<Arrival> Arrivals(const RoundData& round) {
    std::vector<Arrival> arrivals = {{static_cast<double>(round.timeBoss), round.bossData}};
    for (const TurnData& turn : round.listTurnData) {
        for (const ZombieCount& group : turn.listZombies) {
            for (int i = 0; i < group.amount; ++i) {
                const double share = static_cast<double>(i) / group.amount;
                arrivals.push_back({turn.timeStartTurn + turn.duringTime * share, group.zombieData});
            }
        }
    }
    std::ranges::sort(arrivals, {}, &Arrival::time);
    return arrivals;
}

}  // namespace

ZombieStrength StrengthOf(const FirebaseCommonData& tables, const BasicDataZombie& zombie) {
    const BaseZombiesStats& row = *FindZombieRow(tables, zombie.id);
    const UpgradeZombiesStats& growth = tables.upgradeZombiesStats;
    const int size = std::array{1, growth.bigZombieCoeff, growth.bossZombieCoeff}[Index(zombie.zombieSize)];
    // Percentages compound by level, and size multiplies the result: 100 hp at 10 percent, level 2
    // and a size factor of 3 gives 100 x 1.21 x 3 = 363.
    const auto grown = [&](int value, int percent) {
        return value * std::pow(1 + percent / 100.0, zombie.level) * size;
    };
    return {grown(row.damage, growth.damageCoeff), grown(row.hp, growth.hpCoeff), grown(row.armor, growth.armorCoeff)};
}

// The army must not be empty: its shortest range is read at once, and its damage is a divisor.
double WallDamageIn(const FirebaseCommonData& tables, const RoundData& round, std::span<const ArmiesBaseStats> army) {
    const int range = std::ranges::min_element(army, {}, &ArmiesBaseStats::attackRange)->attackRange;
    double now = 0;
    double wallDamage = 0;
    for (const auto& [time, zombie] : Arrivals(round)) {
        const BaseZombiesStats& row = *FindZombieRow(tables, zombie.id);
        const ZombieStrength strength = StrengthOf(tables, zombie);
        double damagePerSecond = 0;
        for (const ArmiesBaseStats& unit : army) {
            damagePerSecond += AfterArmor(unit.damage, strength.armor) / AttackPeriod(unit.attackSpeed);
        }
        // Shooting starts when the zombie has come and the one before it is dead, so delays pile
        // up through a dense turn.
        now = std::max(now, time) + strength.hp / damagePerSecond;
        // Time alive less the walk: with range 6 and moveSpeed 30 the walk takes 3 seconds, so a
        // zombie that comes at 10 and dies at 18 strikes for 5. One that dies on the way counts as
        // 0.
        const double secondsAtWall = std::max(0.0, now - time - range * kSpeedPerUnit / row.moveSpeed);
        const int attackSpeed = row.attackSpeed + zombie.level * tables.upgradeZombiesStats.attackSpeedCoeff;
        wallDamage += secondsAtWall / AttackPeriod(attackSpeed) * AfterArmor(strength.damage, tables.wallStats.armor);
    }
    return wallDamage;
}

}  // namespace wk::bake
