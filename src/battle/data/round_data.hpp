// The game-table row of one battle: its waves, its boss, its price and its rewards.
#pragma once

#include <vector>

#include "battle/data/zombies_stats.hpp"

namespace wk {

// A round's times, and how many it may send, that a battle can play out.
inline constexpr int kMostRoundSeconds = 86'400;
inline constexpr int kMostZombiesInGroup = 1000;
inline constexpr int kMostZombieLevel = 10'000;
inline constexpr int kMostRoundPay = 1'000'000;
inline constexpr int kMostRounds = 10'000;

struct BasicDataZombie {
    int id = 0;  // which kinds there are is for the whole set of tables to say
    int level = 0;
    ZombieSize zombieSize = ZombieSize::normal;

    bool operator==(const BasicDataZombie&) const = default;

    WK_FIELDS(BasicDataZombie, id, level, zombieSize)
    bool AfterRead() {
        Bound(level, 0, kMostZombieLevel);
        return true;
    }
};

struct ZombieCount {
    int amount = 0;
    BasicDataZombie zombieData;

    WK_FIELDS(ZombieCount, amount, zombieData)
    bool AfterRead() {
        Bound(amount, 0, kMostZombiesInGroup);
        return true;
    }
};

// One wave. Its zombies enter evenly spaced, in random order.
struct TurnData {
    int timeStartTurn = 0;  // seconds into the round
    int duringTime = 0;
    std::vector<ZombieCount> listZombies;

    WK_FIELDS(TurnData, timeStartTurn, duringTime, listZombies)
    bool AfterRead() {
        Bound(timeStartTurn, 0, kMostRoundSeconds);
        Bound(duringTime, 0, kMostRoundSeconds);
        return true;
    }
};

struct RoundData {
    int roundNumber = 0;
    int timeBoss = 0;  // seconds into the round
    BasicDataZombie bossData;
    std::vector<TurnData> listTurnData;
    std::vector<int> rewardRoundIds;  // packages; only the first card is paid, as gold
    int potionPerZombie = 0;
    int energy = 0;  // at the lowest difficulty

    int NumberZombie() const {
        int count = 1;  // the boss
        for (const TurnData& turn : listTurnData) {
            for (const ZombieCount& group : turn.listZombies) count += group.amount;
        }
        return count;
    }

    WK_FIELDS(RoundData, roundNumber, timeBoss, bossData, listTurnData, rewardRoundIds, potionPerZombie, energy)
    bool AfterRead() {
        Bound(roundNumber, 0, kMostRounds);
        Bound(timeBoss, 0, kMostRoundSeconds);
        Bound(potionPerZombie, 0, kMostRoundPay);
        Bound(energy, 0, kMostRoundPay);
        return true;
    }
};

}  // namespace wk
