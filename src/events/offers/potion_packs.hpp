// The nine potion packs of the gift store, sold for diamonds and at half price in a potion event.
#pragma once

#include "foundation/number/number.hpp"

namespace wk {

struct PotionPackTable {
    static constexpr int kPacks = 9;
    static constexpr float discount = 0.5f;

    static bool IsPack(int order) { return order >= 0 && order < kPacks; }
    // Ten potions a diamond at full price, from 1,000 for 100 up to 10^15 for 10^14.
    static Number Potions(int order);
    static Number Price(int order);
};

// The Noel potion event or the sale potion event is running; both together halve the price once.
bool IsPotionDiscount();

}  // namespace wk
