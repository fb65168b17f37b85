// The player watched a video for one of the tech gifts' two card packages.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/card_package.hpp"

namespace wk {

struct ClaimVideoPackage {
    int packageOrder = 0;  // the row of the video reward table
};

inline constexpr int kVideoPackages = 2;

struct VideoPackageClaimed {
    CardList cards;
    std::vector<CardShow> shows;  // by card: what its grant has left for the reveal to show
};

// What the package holds, as shown before the video.
CardList VideoPackageCards(int packageOrder);

// Locked for a package that is not there, busy while it cools down.
Refusal Check(const ClaimVideoPackage& action);
// Starts its cooldown and grants the cards with it, so that a game closed before the reveal keeps them; then tells the
// claim.
VideoPackageClaimed Execute(const ClaimVideoPackage& action);

}  // namespace wk
