/*
 * Finds how strong an army each round asks for and turns the answers into text. MeasureRound runs
 * two searches and one fight with the army the economy buys, all of them through Fight, and
 * gathers the results in a row. ToLine and FromLine carry that row from a worker process to the
 * one that prints, where FormatDocument puts its conclusions above the table from FormatTable.
 * Rounds count from zero in the rows and from one in the text for readers.
 */
#include "balance/search.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <sstream>

#include "remote/tables/pull_source_manager.hpp"

namespace wk::balance {

// JSON text, which each worker parses into the record its session is launched with. It holds
// finished guides and nothing of an army, since FightRound lays the army over the record for each
// trial.
std::string TrialRecord() {
    return R"({"tutorialData": {"listDoneTut": [
        "Language_Region", "Build_Main_Building", "Build_Barrack", "Build_First_Factory", "Upgrade_Factory",
        "Build_Second_Factory", "Intro_Hero_Rescue", "Intro_Beauty", "Build_Gift_Store", "Change_Hero_Team",
        "First_Battle", "First_Steal", "Upgrade_Star_Hero", "Build_Tech_Building", "Auto_Focus", "Intro_Ssr_Tech_Card",
        "Build_Benefit_Building", "Intro_Gov_Ques", "Intro_PvP", "Bonus_Soldier", "Intro_Slot_Machine",
        "Intro_Main_Building", "Intro_House", "Intro_Garage", "Intro_Hospital", "Intro_Turbine", "Intro_Barrier"]}})";
}

// An undecided battle has isWon false, so the callers here, which look at nothing else, count it
// as a loss. The report goes to the error stream because a worker's standard output carries the
// rows.
Outcome Fight(pilot::Session& session, int round, const Army& army) {
    const Outcome outcome = FightRound(session, round, army);
    fmt::print(stderr, "round {}, level {}, {} tanks: {} after {:.0f} s, wall {:.0f}%\n", round + 1, army.soldierLevel,
               army.tanks,
               !outcome.isDecided ? "undecided"
               : outcome.isWon    ? "won"
                                  : "lost",
               outcome.seconds, outcome.wallLeft * 100);
    return outcome;
}

// Takes it that a level above a winning one wins too; otherwise the result is a winning level just
// above a losing one, but perhaps not the fewest. If 11 is the fewest of 20, levels 0, 1, 2, 4 and
// 8 lose and 16 wins, then 12 wins, 10 loses and 11 wins. Each step is a whole battle, so the
// doubling keeps the fights few where a low level is enough.
int FewestLevels(pilot::Session& session, int round, int tanks, int mostLevel) {
    const auto wins = [&](int level) { return Fight(session, round, {level, tanks}).isWon; };
    if (wins(0)) return 0;
    // Level 0 has just been fought and lost, so it is the first lower bound.
    int lost = 0;
    int won = -1;
    // The cap makes the last try the highest level itself: with 20 levels, 16 is followed by 20
    // and not by 32.
    for (int level = 1;; level = std::min(level * 2, mostLevel)) {
        if (wins(level)) {
            won = level;
            break;
        }
        lost = level;
        if (level == mostLevel) return -1;
    }
    // `lost` has lost and `won` has won at every step, so when they are neighbours `won` is the
    // answer.
    while (won - lost > 1) {
        const int middle = (won + lost) / 2;
        (wins(middle) ? won : lost) = middle;
    }
    return won;
}

// `round` must be a valid index into the round list, since it is used here without a check. Each
// call fights many battles one after another in the same session.
BalanceRow MeasureRound(pilot::Session& session, int round) {
    const FirebaseCommonData& tables = PullSourceManager::commonData;
    const int mostLevel = tables.upgradeArmiesStats.upgradeSoldierStats.maxLevel;
    BalanceRow row{.round = round,
                   .zombies = tables.listRoundData[static_cast<std::size_t>(round)].NumberZombie(),
                   .economy = EconomyBefore(tables, round)};
    row.fewestWithOneTank = FewestLevels(session, round, 1, mostLevel);
    row.fewestWithFive = FewestLevels(session, round, 5, mostLevel);
    // Fought on its own, since the economy may have bought a number of tanks that neither search
    // tried.
    row.isWonByEconomy = Fight(session, round, {row.economy.soldierLevel, row.economy.tanks}).isWon;
    return row;
}

// The order of the fields must match the reads in FromLine. The values are all numbers, so a space
// is enough to part them.
std::string ToLine(const BalanceRow& row) {
    return fmt::format("row {} {} {} {} {} {} {} {} {}", row.round, row.zombies, row.fewestWithOneTank,
                       row.fewestWithFive, row.economy.goldPaid, row.economy.potionsPaid, row.economy.soldierLevel,
                       row.economy.tanks, row.isWonByEconomy ? 1 : 0);
}

// The leading word tells a row from anything else a worker may print. On failure the row may be
// partly filled, so the caller must drop it.
bool FromLine(const std::string& line, BalanceRow& row) {
    std::istringstream in(line);
    std::string word;
    int isWon = 0;
    in >> word >> row.round >> row.zombies >> row.fewestWithOneTank >> row.fewestWithFive >> row.economy.goldPaid >>
        row.economy.potionsPaid >> row.economy.soldierLevel >> row.economy.tanks >> isWon;
    row.isWonByEconomy = isWon != 0;
    return word == "row" && !in.fail();
}

std::string FormatTable(const std::vector<BalanceRow>& rows) {
    const auto levels = [](int level) { return level < 0 ? std::string("lost") : std::to_string(level); };
    std::string text =
        "| Round | Zombies | Soldier level, 1 tank | Soldier level, 5 tanks | Gold paid before, x mines | Potions paid "
        "before | Their soldier level | Their tanks | Won with those |\n"
        "|---:|---:|---:|---:|---:|---:|---:|---:|:---:|\n";
    for (const BalanceRow& row : rows)
        text += fmt::format("| {} | {} | {} | {} | {:.0f} | {:.0f} | {} | {} | {} |\n", row.round + 1, row.zombies,
                            levels(row.fewestWithOneTank), levels(row.fewestWithFive), row.economy.goldPaid,
                            row.economy.potionsPaid, row.economy.soldierLevel, row.economy.tanks,
                            row.isWonByEconomy ? "yes" : "no");
    return text;
}

// Goes through the rows once for the conclusions, then sets them between the fixed text and the
// table. `hardest` points into `rows` and is null only when there are none.
std::string FormatDocument(const std::vector<BalanceRow>& rows) {
    std::vector<int> walls;
    const BalanceRow* hardest = nullptr;
    // The part of the paid levels that a round needs: 6 of 8 gives 0.75. A round lost even at the
    // highest level counts as 2, and the lower bound of 1 avoids dividing by zero where no level
    // is paid for.
    const auto share = [](const BalanceRow& row) {
        return row.fewestWithOneTank < 0 ? 2.0 : row.fewestWithOneTank / std::max(1.0, 1.0 * row.economy.soldierLevel);
    };
    std::vector<int> close;
    for (const BalanceRow& row : rows) {
        if (!row.isWonByEconomy) walls.push_back(row.round + 1);
        // Whole numbers keep the nine tenths exact: 9 of 10 levels gives 90 against 90 and is
        // listed, 8 gives 80 and is not. Without the check for a level above 0, a round that needs
        // none and is paid none would pass as 0 against 0.
        if (row.isWonByEconomy && row.economy.soldierLevel > 0 &&
            (row.fewestWithFive < 0 || row.fewestWithFive * 10 >= row.economy.soldierLevel * 9))
            close.push_back(row.round + 1);
        // Only a greater share replaces the hardest, so the earliest round wins a tie.
        if (!hardest || share(row) > share(*hardest)) hardest = &row;
    }
    // This text is a format string: its one pair of braces takes the mines' output, and a literal
    // brace added to it must be doubled.
    std::string text = fmt::format(R"(# Balance of the battles

`./run balance` writes this file: `wallkeep-balance` fights every round in the real battle scene, headless, with the
real units, zombies, wall and physics, in three processes. An automatic player does by touch what a player would: it
sets triple speed, deploys whenever the stack and a slot allow, merges every pair, takes the bonus soldier, presses
auto as soon as it is open and then fires the gun, and dismisses whatever greets it. It starts each round on normal
with an empty field, a stack of 10 and no iron.

An army is a soldier level, that of every kind, all kinds joined, and R tanks of the first such kind at level 0. For
each round the table gives the fewest soldier levels with which the player wins with one tank and with five ("lost":
not even at the highest level). Beside them is what the rounds before have paid, once each on normal: gold in units
of the mines' output, and potions; and the army that buys, at the mines' coefficient of ten factories, {}: the soldier
level of every kind, and the starting tank with those that the potions recruit. The last column fights the round
with that army.

The bake checks the tables for what this needs (`tools/bake/tables/balance_rules.cpp`): the units reach the whole
wall, a thrower never stops beyond the front row's reach, and the arithmetic model of
`tools/bake/tables/balance_table.cpp`, which leaves out blasts and so asks more, wins every round with the level
the rounds before paid for.

)",
                                   kMinesOutput);
    if (walls.empty())
        text += "No round is a wall: the army that the economy has paid for wins every one.";
    else
        text += fmt::format("The army that the economy has paid for loses rounds {}.", fmt::join(walls, ", "));
    if (hardest)
        text += fmt::format(
            " The hardest for its place is round {}, which asks for {} of the {} levels paid for, with one tank.",
            hardest->round + 1,
            hardest->fewestWithOneTank < 0 ? std::string("more than all") : std::to_string(hardest->fewestWithOneTank),
            hardest->economy.soldierLevel);
    if (!close.empty())
        text += fmt::format(" Even with five tanks, {} {} {} for nine tenths or more of the levels paid for.",
                            close.size() == 1 ? "round" : "rounds", fmt::join(close, ", "),
                            close.size() == 1 ? "asks" : "ask");
    return text + "\n\n" + FormatTable(rows);
}

}  // namespace wk::balance
