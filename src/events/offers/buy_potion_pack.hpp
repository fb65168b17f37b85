// The player buys one of the gift store's potion packs with diamonds.
#pragma once

#include "events/offers/potion_packs.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

struct BuyPotionPack {
    int order = 0;
};

struct PotionPackOffer {
    Number price;      // in diamonds, what is paid
    Number fullPrice;  // shown in brackets beside a discounted one
    Number potions;
    bool isDiscount = false;
};

PotionPackOffer Offer(const BuyPotionPack& action);
// Locked for a pack that is not there, or a shortage of diamonds.
Refusal Check(const BuyPotionPack& action);
// Pays, credits the potions at once and tells it. The potions, or nothing when refused.
Number Execute(const BuyPotionPack& action);

}  // namespace wk
