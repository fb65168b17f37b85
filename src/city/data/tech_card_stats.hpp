// The ranges from which one type of tech card is drawn.
#pragma once

#include <array>
#include <utility>

#include "engine/math/bound.hpp"
#include "engine/serial/describe.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

// Each range includes its first value and excludes its second. Times are in seconds.
struct TechCardStats {
    std::array<int, 2> coeffCommonValue{};
    std::array<int, 2> coeffRareValue{};
    std::array<int, 2> coeffVeryRareValue{};
    std::array<int, 2> timeCommonValue{};
    std::array<int, 2> timeRareValue{};
    std::array<int, 2> timeVeryRareValue{};

    // A value, and a time in whole half minutes.
    std::pair<int, int> GetRandomStats(LevelCard level) const;

    WK_FIELDS(TechCardStats, coeffCommonValue, coeffRareValue, coeffVeryRareValue, timeCommonValue, timeRareValue,
              timeVeryRareValue)
    bool AfterRead() {
        for (auto* range : {&coeffCommonValue, &coeffRareValue, &coeffVeryRareValue}) BoundRange(*range, 0, kMostValue);
        for (auto* range : {&timeCommonValue, &timeRareValue, &timeVeryRareValue}) BoundRange(*range, 0, kMostSeconds);
        return true;
    }

private:
    static constexpr int kMostValue = 1000;  // percent, mostly
    static constexpr int kMostSeconds = 30 * 86'400;
};

}  // namespace wk
