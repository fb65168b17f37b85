// The player takes the reward of a full rescue track (100, 130 or 150 won maps); the track then rests for a day.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct ClaimRescueTrack {
    int track = 0;  // 0 to 2
};

// Busy while the track is not full, or already claimed.
Refusal Check(const ClaimRescueTrack& action);
// The cards, for the reveal that grants them as it queues them: an R heavy tank, or a package's cards. Starts the
// track's rest, and tells what the player did.
CardList Execute(const ClaimRescueTrack& action);

}  // namespace wk
