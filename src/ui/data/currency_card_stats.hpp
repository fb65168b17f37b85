// The ranges from which the cards of one currency are drawn.
#pragma once

#include <array>

#include "engine/math/bound.hpp"

#include "ui/data/item_card_base.hpp"

namespace wk {

// Each range includes its first value and excludes its second.
struct CurrencyCardStats {
    std::array<int, 2> coeffCommonValue{};
    std::array<int, 2> coeffRareValue{};
    std::array<int, 2> coeffVeryRareValue{};

    int GetRandomStats(LevelCard level) const;

    WK_FIELDS(CurrencyCardStats, coeffCommonValue, coeffRareValue, coeffVeryRareValue)
    bool AfterRead() {
        for (auto* range : {&coeffCommonValue, &coeffRareValue, &coeffVeryRareValue}) BoundRange(*range, 0, kMostValue);
        return true;
    }

private:
    static constexpr int kMostValue = 1'000'000;
};

}  // namespace wk
