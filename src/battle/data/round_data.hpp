// The game-table row of one battle: its waves, its boss, its price and its rewards.
#pragma once

#include <vector>

#include "battle/data/zombies_stats.hpp"

namespace wk {

struct BasicDataZombie {
    int id = 0;
    int level = 0;
    ZombieSize zombieSize = ZombieSize::normal;

    bool operator==(const BasicDataZombie&) const = default;

    WK_FIELDS(BasicDataZombie, id, level, zombieSize)
};

struct ZombieCount {
    int amount = 0;
    BasicDataZombie zombieData;

    WK_FIELDS(ZombieCount, amount, zombieData)
};

// One wave. Its zombies enter evenly spaced, in random order.
struct TurnData {
    int timeStartTurn = 0;  // seconds into the round
    int duringTime = 0;
    std::vector<ZombieCount> listZombies;

    WK_FIELDS(TurnData, timeStartTurn, duringTime, listZombies)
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
};

}  // namespace wk
