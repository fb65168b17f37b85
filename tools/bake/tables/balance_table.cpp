/*
 * Fights rounds out in steps of 0.05 seconds to find how strong an army each one needs. PlayRound
 * takes the round's zombies in order of arrival and repeats one tick: refill and place soldiers,
 * let arrivals in, shoot, walk or strike, check for an end. BalanceTable replays a round at
 * different soldier levels, with one tank and with five, and searches for the lowest level that
 * wins, while it adds up what earlier rounds paid. The state of a fight is local to PlayRound, and
 * no chance is involved.
 */
#include "bake/tables/balance_table.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "bake/tables/battle_estimate.hpp"
#include "remote/tables/table_faults.hpp"

namespace wk::bake {
namespace {

constexpr double kStep = 0.05;
constexpr double kSpeedPerUnit = 15;
constexpr int kSlots = 12;
constexpr int kStartingStack = 10;
constexpr double kMostSeconds = 900;

double AttackPeriod(int attackSpeed) { return std::max(0.25, 2.25 - (attackSpeed - 10) / 400.0); }
double AfterArmor(double damage, double armor) { return std::max(1.0, damage - armor); }
// Spreads critical hits over all hits: 100 damage at critRate 20 and critCoeff 2 counts as 120. A
// critCoeff below 1 is taken as 1, so that it cannot lower the damage.
double AverageHit(const ArmiesBaseStats& unit, double damage) {
    return damage * (1 + unit.critRate / 100.0 * (std::max(1.0, static_cast<double>(unit.critCoeff)) - 1));
}

struct Walker {
    double arrival = 0;
    BasicDataZombie zombie;
    ZombieStrength strength;
    double hp = 0;
    double distance = 0;  // from the wall
    double stopAt = 0;    // a ranged zombie shoots from its reach
    double speed = 0;     // world units a second
    double hitsPerSecond = 0;
    bool isIn = false;
};

// Makes one walker for each zombie, starting at `reach` from the wall. Every zombie id needs a row
// in the tables, since the result of FindZombieRow is dereferenced as it comes.
std::vector<Walker> Walkers(const FirebaseCommonData& tables, const RoundData& round, double reach) {
    std::vector<Walker> walkers;
    const auto add = [&](double time, const BasicDataZombie& zombie) {
        const BaseZombiesStats& row = *FindZombieRow(tables, zombie.id);
        const UpgradeZombiesStats& growth = tables.upgradeZombiesStats;
        Walker walker{.arrival = time, .zombie = zombie, .strength = StrengthOf(tables, zombie)};
        walker.hp = walker.strength.hp;
        walker.distance = reach;
        walker.speed = row.moveSpeed / kSpeedPerUnit;
        walker.hitsPerSecond = 1 / AttackPeriod(row.attackSpeed + zombie.level * growth.attackSpeedCoeff);
        const auto ranged = std::ranges::find(tables.listRangeZombiesStats, zombie.id, &BaseZombiesStats::id);
        if (ranged != tables.listRangeZombiesStats.end()) {
            // zombieSize is the index here, so its values must keep the order of this array.
            const int size = std::array{1, growth.bigZombieCoeff, growth.bossZombieCoeff}[Index(zombie.zombieSize)];
            walker.stopAt = ranged->attackRange * size;
        }
        walkers.push_back(walker);
    };
    add(round.timeBoss, round.bossData);
    for (const TurnData& turn : round.listTurnData) {
        for (const ZombieCount& group : turn.listZombies) {
            // A group is spread evenly over its turn, without the end itself: 4 zombies from
            // second 30 over 10 seconds come at 30, 32.5, 35 and 37.5.
            for (int i = 0; i < group.amount; ++i)
                add(turn.timeStartTurn + turn.duringTime * static_cast<double>(i) / group.amount, group.zombieData);
        }
    }
    // PlayRound lets zombies in with an index that only moves forward, so it depends on this
    // order.
    std::ranges::sort(walkers, [](const Walker& a, const Walker& b) {
        return a.arrival < b.arrival || (a.arrival == b.arrival && a.zombie.zombieSize < b.zombie.zombieSize);
    });
    return walkers;
}

// Kinds on the field: two of one kind become one of the next, the lowest first.
void Merge(std::vector<int>& field, int lastKind) {
    // Sorts anew after each merge, because a raised kind can stand before a lower one: 0 0 0
    // becomes 1 0, then 0 1. Starting over also follows chains: 0 0 1 gives 1 1, then 2. Two of
    // lastKind stay as they are.
    for (bool merged = true; merged;) {
        merged = false;
        std::ranges::sort(field);
        for (std::size_t i = 0; i + 1 < field.size(); ++i) {
            if (field[i] == field[i + 1] && field[i] < lastKind) {
                field[i] += 1;
                field.erase(field.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                merged = true;
                break;
            }
        }
    }
}

const HeavyTanksStats& FirstTankR(const FirebaseCommonData& tables) {
    return *std::ranges::find(tables.listHeavyTanksStats, 0, &HeavyTanksStats::rareLevel);
}

}  // namespace

RoundOutcome PlayRound(const FirebaseCommonData& tables, const RoundData& round, const AutoArmy& army) {
    const auto& soldiers = tables.listSolidersStats;
    const HeavyTanksStats& tank = FirstTankR(tables);
    const int lastKind = static_cast<int>(soldiers.size()) - 1;
    // Zombies start at the shortest range of all kinds, so that every soldier can shoot as soon as
    // one is in.
    const double reach = std::ranges::min_element(soldiers, {}, &ArmiesBaseStats::attackRange)->attackRange;
    const BattleFieldStats& field = tables.battleFieldStats;

    // Tanks are no targets of their own: their hp and def go to the wall, and wallLeft is a share
    // of the sum.
    const double wallMost = tables.wallStats.hp + army.tanks * static_cast<double>(tank.hp);
    const double wallArmor = tables.wallStats.armor + army.tanks * static_cast<double>(tank.def);
    double wall = wallMost;
    std::vector<Walker> walkers = Walkers(tables, round, reach);
    std::vector<int> kinds;
    int stack = kStartingStack;
    double refill = 0;
    std::size_t next = 0;
    for (double now = 0; now < kMostSeconds; now += kStep) {
        refill += kStep;
        if (refill >= static_cast<double>(field.timeCooldownStackSolider)) {
            // The wait starts over even when the stack is full, so no time is saved up.
            refill = 0;
            if (stack < field.maxStackSolider) ++stack;
        }
        // Merging before each placement frees slots: the ten soldiers of the start end as kinds 1
        // and 3 (2 + 8), if there are that many kinds. When the slots are still full, the break
        // skips the decrement and the soldier stays in the stack.
        for (; stack > 0; --stack) {
            Merge(kinds, lastKind);
            if (std::ssize(kinds) >= kSlots) break;
            kinds.push_back(0);
        }
        Merge(kinds, lastKind);
        for (; next < walkers.size() && walkers[next].arrival <= now; ++next) walkers[next].isIn = true;

        // Every shot goes to the zombie nearest the wall, and what it leaves over to the next.
        double shots = 0;
        std::vector<Walker*> targets;
        for (Walker& walker : walkers)
            if (walker.isIn && walker.hp > 0) targets.push_back(&walker);
        std::ranges::sort(targets, {}, &Walker::distance);
        for (Walker* target : targets) {
            // Holds for the nearest target only, as the loop ends once the shots are used up. The
            // whole tick is reckoned against that zombie's armor, and the rest passes on without a
            // new deduction.
            if (shots == 0) {
                for (int kind : kinds) {
                    const SoldierStats& unit = soldiers[static_cast<std::size_t>(kind)];
                    // Each level adds atk plus the number of the kind: at level 10 and atk 5, kind
                    // 2 gains 70.
                    const double damage = unit.damage + static_cast<double>(army.soldierLevel) *
                                                            (tables.upgradeArmiesStats.upgradeSoldierStats.atk + kind);
                    shots += AfterArmor(AverageHit(unit, damage), target->strength.armor) /
                             AttackPeriod(unit.attackSpeed) * kStep;
                }
                shots += army.tanks * AfterArmor(AverageHit(tank, tank.damage), target->strength.armor) /
                         AttackPeriod(tank.attackSpeed) * kStep;
            }
            const double dealt = std::min(shots, target->hp);
            target->hp -= dealt;
            shots -= dealt;
            if (shots <= 0) break;
        }
        for (Walker* walker : targets) {
            if (walker->hp <= 0) continue;
            if (walker->distance > walker->stopAt) {
                // The step ends exactly at stopAt, and the first strike comes in a later tick.
                walker->distance = std::max(walker->stopAt, walker->distance - walker->speed * kStep);
                continue;
            }
            wall -= AfterArmor(walker->strength.damage, wallArmor) * walker->hitsPerSecond * kStep;
        }
        // Comes before the test for a win, so a wall that falls in the same tick as the last
        // zombie is a loss.
        if (wall <= 0) return {false, now, 0};
        // Zombies still to come keep their hp, so a lull between turns is no win.
        if (next == walkers.size() && std::ranges::all_of(walkers, [](const Walker& w) { return w.hp <= 0; }))
            return {true, now, wall / wallMost};
    }
    return {false, kMostSeconds, wall / wallMost};
}

int LevelsPaidBefore(const FirebaseCommonData& tables, int round) {
    double gold = 0;
    for (int i = 0; i < round; ++i) {
        const auto& first =
            tables.listPackageReward[static_cast<std::size_t>(tables.listRoundData[i].rewardRoundIds.at(0))];
        if (!first.listCurrencyCards.empty())
            gold += static_cast<double>(first.listCurrencyCards[0].coefficientValue) * (i + 1) * kMinesOutput;
    }
    // The barrack's price: a tenth dearer each level, and half again for each kind up.
    const UpgradeArmiesStats::UpgradeSoldierStat& prices = tables.upgradeArmiesStats.upgradeSoldierStats;
    int level = 0;
    // A level is bought for all kinds together or not at all. With a base price of 100, kind 1
    // costs 1.2 x 1.5 x 100 = 180 at level 2.
    for (; level < prices.maxLevel; ++level) {
        double price = 0;
        for (int kind = 0; kind < std::ssize(tables.listSolidersStats); ++kind)
            price += std::round((level / 10.0 + 1) * (kind * 0.5 + 1) * prices.moneyUpgradeBase);
        if (price > gold) break;
        gold -= price;
    }
    return level;
}

std::vector<BalanceRow> BalanceTable(const FirebaseCommonData& tables) {
    const int mostLevel = tables.upgradeArmiesStats.upgradeSoldierStats.maxLevel;
    std::vector<BalanceRow> rows;
    double gold = 0;
    double potions = 0;
    for (int i = 0; i < std::ssize(tables.listRoundData); ++i) {
        const RoundData& round = tables.listRoundData[i];
        BalanceRow row{.round = i, .zombies = round.NumberZombie(), .goldPaid = gold, .potionsPaid = potions};
        for (int t = 0; t < 2; ++t) {
            const int tanks = t == 0 ? 1 : 5;
            const auto wins = [&](int level) { return PlayRound(tables, round, {level, tanks}).isWon; };
            // The search needs an upper end that is known to win; without one the -1 stays.
            if (!wins(mostLevel)) continue;
            int low = 0;
            int high = mostLevel;
            // Relies on a higher level never losing where a lower one wins. `high` is always a
            // winner and levels below `low` count as losing, so they meet at the answer: if 3 is
            // the lowest winner of 0 to 8, the tries are 4, 2 and 3.
            while (low < high) {
                const int mid = (low + high) / 2;
                if (wins(mid))
                    high = mid;
                else
                    low = mid + 1;
            }
            row.fewestLevels[t] = low;
        }
        // Stored before this round's reward is added, so that the row holds only what the rounds
        // before it paid.
        rows.push_back(row);

        const auto& first = tables.listPackageReward[static_cast<std::size_t>(round.rewardRoundIds.at(0))];
        gold += first.listCurrencyCards.empty()
                    ? 0
                    : static_cast<double>(first.listCurrencyCards[0].coefficientValue) * (i + 1);
        potions += static_cast<double>(round.NumberZombie()) * round.potionPerZombie;
    }
    return rows;
}

std::string FormatBalanceTable(const std::vector<BalanceRow>& rows) {
    const auto levels = [](int level) { return level < 0 ? std::string("lost") : std::to_string(level); };
    std::string text =
        "| Round | Zombies | Soldier level, 1 tank | Soldier level, 5 tanks | Gold paid before, x mines | Potions paid "
        "before |\n"
        "|---:|---:|---:|---:|---:|---:|\n";
    for (const BalanceRow& row : rows) {
        text += fmt::format("| {} | {} | {} | {} | {:.0f} | {:.0f} |\n", row.round + 1, row.zombies,
                            levels(row.fewestLevels[0]), levels(row.fewestLevels[1]), row.goldPaid, row.potionsPaid);
    }
    return text;
}

}  // namespace wk::bake
