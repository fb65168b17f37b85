// The game-table row of the VIP points that a granted item brings.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math/bound.hpp"
#include "engine/serial/describe.hpp"

namespace wk {

// The items that the table keys.
namespace vip_item {
inline constexpr std::array<std::string_view, 2> kGiftPacks{"gift pack 0", "gift pack 1"};
inline constexpr std::array<std::string_view, 6> kDiamondPacks{"diamond pack 0", "diamond pack 1", "diamond pack 2",
                                                               "diamond pack 3", "diamond pack 4", "diamond pack 5"};
inline constexpr std::string_view kVeryRareBox = "very rare box";
inline constexpr std::string_view kNoAds = "no ads";
}  // namespace vip_item

struct VipPointStats {
    std::string itemId;  // a pack, the card box or the no-ads item
    int point = 0;

    WK_FIELDS(VipPointStats, itemId, point)
    bool AfterRead() {
        Bound(point, 0, kMostPoints);
        return true;
    }

private:
    static constexpr int kMostPoints = 1'000'000;
};

}  // namespace wk
