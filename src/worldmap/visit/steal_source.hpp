// Robbing another player's city: a steal turn opens a window of taps, each tap draws a reward, and the loot is the
// player's only once the victory panel is closed. Nothing is ever taken from the other player.
#pragma once

#include <array>

#include "foundation/actions/player_action.hpp"

namespace wk {

// The chance of each entry in percent, and the card package that it draws from.
inline constexpr std::array kStealRates{70, 18, 2, 5, 5};
inline constexpr std::array kStealPacks{0, 1, 53, 21, 65};
// The icons that fly from the building for each entry.
inline constexpr std::array kStealIcons{1, 15, 1, 15, 15};

enum class StealLootKind { gold, diamond, potion, redHeart };

// What the taps of one steal have drawn so far.
struct StealLoot {
    Number gold;
    int diamond = 0;
    int potion = 0;
    int redHeart = 0;
};

struct StealDraw {
    int entry = 0;
    StealLootKind kind = StealLootKind::gold;
    Number amount;
};

// The entry whose share of [0, 100) holds `draw`.
int StealEntry(int draw);
// One tap: draws an entry and adds its card's worth to `loot`. It grants nothing.
StealDraw DrawSteal(StealLoot& loot);

// Spends a steal turn.
struct SpendStealTurn {};
// Locked when no turn is left.
Refusal Check(const SpendStealTurn& action);
void Execute(const SpendStealTurn& action);

// A full set of turns, for diamonds.
struct BuyStealTurns {};
Currency Offer(const BuyStealTurns& action);
// Maxed while every turn is there; otherwise only a shortage.
Refusal Check(const BuyStealTurns& action);
void Execute(const BuyStealTurns& action);

// The victory panel's OK: everything the taps drew.
struct ClaimStealLoot {
    StealLoot loot;
};
void Execute(const ClaimStealLoot& action);

}  // namespace wk
