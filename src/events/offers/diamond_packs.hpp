// The six diamond packs of the gift store, and the bonus that each gets now.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/number/number.hpp"

namespace wk {

struct DiamondPackTable {
    static constexpr int kPacks = 6;
    static constexpr std::array<int, kPacks> diamonds{150, 800, 1700, 3600, 9500, 20000};
    // What each pack's value label says it is worth; the first says nothing.
    static constexpr std::array<std::string_view, kPacks> valueInserts{"", "278", "288", "300", "318", "342"};
    static constexpr int firstGrantPercent = 200;
    static constexpr int xDiamondPercent = 150;
};

// The first grant of a pack outdoes the event, and the two never add up.
enum class DiamondBonus { none, firstGrant, xDiamond };

bool IsDiamondPack(int order);
bool IsXDiamondEventRunning();
DiamondBonus BonusOf(int order);
// The pack's diamonds with its bonus.
Number DiamondsOf(int order);
// "150*200%=300", or empty without a bonus.
std::string BonusInsert(int order);
// Until each pack has been granted once.
bool HasUngrantedDiamondPack();

}  // namespace wk
