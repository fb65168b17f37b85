// One round of the real battle scene, fought without drawing by the automatic player with a given army.
#pragma once

#include "pilot/session.hpp"

namespace wk::balance {

struct Army {
    int soldierLevel = 0;  // of every kind, all of them joined; -1 leaves the kinds as the record has them
    int tanks = 1;         // R tanks of the first such kind, level 0, in the line-up
};

struct Outcome {
    bool isWon = false;
    bool isDecided = false;  // false when the battle never started or never ended
    double seconds = 0;      // of game time, from the first wave to the end
    float wallLeft = 0;      // the share of the wall still standing
};

// The army is laid over the session's records before each round: an empty field, a stack of 10, no iron.
Outcome FightRound(pilot::Session& session, int round, const Army& army);

}  // namespace wk::balance
