// The player watched a video for one of the tech gifts' two card packages.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/card_package.hpp"

namespace wk {

struct ClaimVideoPackage {
    int packageOrder = 0;  // the row of the video reward table
};

inline constexpr int kVideoPackages = 2;

// What the package holds, as shown before the video.
CardList VideoPackageCards(int packageOrder);

// Locked for a package that is not there, busy while it cools down.
Refusal Check(const ClaimVideoPackage& action);
// Starts its cooldown, tells the claim and hands back the cards, for the reveal to grant.
CardList Execute(const ClaimVideoPackage& action);

}  // namespace wk
