// The four ways in which a figure on the map can face.
#pragma once

#include "engine/math/geometry.hpp"
#include "engine/serial/describe.hpp"

namespace wk {

WK_ENUM(Direction, RightTop, RightBot, LeftTop, LeftBot)

constexpr Direction DirectionOf(Vec2 way) {
    if (way.x > 0) return way.y > 0 ? Direction::RightTop : Direction::RightBot;
    return way.y > 0 ? Direction::LeftTop : Direction::LeftBot;
}
constexpr bool IsRightward(Direction way) { return way == Direction::RightTop || way == Direction::RightBot; }
constexpr bool IsUpward(Direction way) { return way == Direction::RightTop || way == Direction::LeftTop; }

}  // namespace wk
