// An automatic player fought out by the tables' arithmetic, round by round: how strong an army each round asks for,
// against what the battles before it have paid.
#pragma once

#include <string>
#include <vector>

#include "remote/data/firebase_common_data.hpp"

namespace wk::bake {

struct AutoArmy {
    int soldierLevel = 0;  // of every kind
    int tanks = 0;         // R tanks of the first such kind, at the row's stats
};

struct RoundOutcome {
    bool isWon = false;
    double seconds = 0;   // until the last zombie fell, or the wall
    double wallLeft = 0;  // share of the wall standing
};

// The stack fills and is spent at once, two soldiers of a kind merge at once, every unit shoots the zombie nearest
// the wall, and critical hits count at their average. No gun, no bonus soldiers, no repairs, no iron.
RoundOutcome PlayRound(const FirebaseCommonData& tables, const RoundData& round, const AutoArmy& army);

struct BalanceRow {
    int round = 0;
    int zombies = 0;
    int fewestLevels[2] = {-1, -1};  // with one and with five tanks; -1 when even the highest level loses
    double goldPaid = 0;             // by the rounds before, at normal, in units of the mine coefficient
    double potionsPaid = 0;
    int levelsPaid = 0;  // the level of every kind that this gold buys at a mine coefficient of 1
};

// Gold rewards are in units of the mines' output: this is that of ten factories, as a city has by the middle of the
// chapters.
inline constexpr int kMinesOutput = 1000;

// The level of every soldier kind that the gold of the rounds before this one buys, once each on normal.
int LevelsPaidBefore(const FirebaseCommonData& tables, int round);

std::vector<BalanceRow> BalanceTable(const FirebaseCommonData& tables);
std::string FormatBalanceTable(const std::vector<BalanceRow>& rows);

}  // namespace wk::bake
