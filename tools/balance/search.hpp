// The fewest soldier levels with which the automatic player wins a round, and the table of them for every round.
#pragma once

#include <string>
#include <vector>

#include "balance/economy.hpp"
#include "balance/round_trial.hpp"

namespace wk::balance {

struct BalanceRow {
    int round = 0;
    int zombies = 0;
    int fewestWithOneTank = -1;  // -1 when even the highest level loses
    int fewestWithFive = -1;
    Economy economy;
    bool isWonByEconomy = false;  // with no levels and the tanks the economy has paid for
};

// The record that every trial starts from: a new player past the city's guides.
std::string TrialRecord();

// One round, told on the error stream.
Outcome Fight(pilot::Session& session, int round, const Army& army);
// Doubles the level until the round is won, then halves back to the fewest.
int FewestLevels(pilot::Session& session, int round, int tanks, int mostLevel);
BalanceRow MeasureRound(pilot::Session& session, int round);

// One line, for a worker to hand to the process that prints the table.
std::string ToLine(const BalanceRow& row);
bool FromLine(const std::string& line, BalanceRow& row);
std::string FormatTable(const std::vector<BalanceRow>& rows);
// The table with what it means, as docs/balance.md keeps it.
std::string FormatDocument(const std::vector<BalanceRow>& rows);

}  // namespace wk::balance
