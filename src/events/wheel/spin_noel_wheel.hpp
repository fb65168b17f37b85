// The player spins the Noel wheel, for snowflakes or, when they run short, for diamonds.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct SpinNoelWheel {};

// One of the two is zero.
struct NoelWheelOffer {
    int snowFlakes = 0;
    int diamonds = 0;
};

struct NoelWheelSpun {
    int sector = -1;  // -1 when refused
    int points = 0;
};

NoelWheelOffer Offer(const SpinNoelWheel& action);
// A shortage of diamonds when snowflakes are short.
Refusal Check(const SpinNoelWheel& action);
// Pays, draws the sector and puts its points on the bar at once, so that leaving mid-spin loses nothing.
NoelWheelSpun Execute(const SpinNoelWheel& action);

}  // namespace wk
