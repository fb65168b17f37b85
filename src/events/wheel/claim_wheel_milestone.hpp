// The player takes one of the five milestone rewards on the Noel wheel's bar.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct ClaimWheelMileStone {
    int order = 0;  // 0 to 4
};

struct WheelMileStoneClaimed {
    CardList cards;
    bool isBarRestarted = false;  // it was the last of a full bar's five, and the bar went back by 1,000
};

// Locked before its points or once taken.
Refusal Check(const ClaimWheelMileStone& action);
// Marks it taken, hands its cards to the reveal, which grants them, restarts a full bar and tells the claim. The last
// milestone draws one of its packages.
WheelMileStoneClaimed Execute(const ClaimWheelMileStone& action);
bool IsMileStoneReady(int order);

}  // namespace wk
