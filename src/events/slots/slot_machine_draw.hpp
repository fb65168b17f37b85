// How a spin of the survivor bar's slot machine comes out: the result, the reels that show it, and what each bet
// stakes and each prize row pays.
#pragma once

#include <array>
#include <vector>

#include "foundation/number/number.hpp"

namespace wk {

struct SlotMachineTable {
    static constexpr int kReels = 3;
    static constexpr int kSymbols = 5;
    static constexpr int kRows = 7;
    // Results 0 to 4 are three of that symbol, 5 a pair, 6 one symbol 4; this one pays nothing.
    static constexpr int kNoWin = 7;
    static constexpr int kPair = 5;
    static constexpr int kOneLucky = 6;
    static constexpr int kLuckySymbol = 4;
    // The very first spin always shows three of the lucky symbol.
    static constexpr int kFirstResult = 4;

    static constexpr std::array rewardCoeff{100, 50, 30, 20, 10, 5, 2};  // by result
    static constexpr std::array betCoeff{0.2f, 0.5f, 0.8f};              // the share of the player's gold
    static constexpr std::array randomItemTypeRate{20.0f, 20.0f, 20.0f, 20.0f, 20.0f};  // the passing symbols
    static constexpr int diamondPrice = 20;

    static bool IsWin(int result) { return result >= 0 && result < kRows; }
};

using SlotReels = std::array<int, SlotMachineTable::kReels>;

struct SlotDraw {
    int result = SlotMachineTable::kNoWin;
    SlotReels reels{};
};

// The tables' weights, each raised by a hundredth of the chance buff; their shortfall below 100 is the chance to lose.
std::vector<float> ResultRate();
SlotDraw RandomResult(bool isFirstSpin);
// Reels that show the result: a pair never leaves its odd symbol on the third reel, and the lucky symbol shows only
// where the result needs it.
SlotReels ReelsFor(int result);
// A symbol passing through a reel.
int RandomPassingSymbol();

Number StakeOf(int option, const Number& gold);
// With the reward buff, and doubled on the rows that the Wednesday event doubles while it runs.
Number PrizeOf(int row, const Number& stake);

}  // namespace wk
