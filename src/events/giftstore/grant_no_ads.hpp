// The hot sale's offer: the player gives up the videos, and potions come with it.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/money/held_money.hpp"

namespace wk {

struct GrantNoAds {};

inline constexpr int kNoAdsPotions = 5000;

// Maxed once granted.
Refusal Check(const GrantNoAds& action);
// Sets the flag and saves it at once, credits the potions and holds them for their flight, and tells it.
HeldMoney::Id Execute(const GrantNoAds& action);

}  // namespace wk
