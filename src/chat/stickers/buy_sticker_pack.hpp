// The player buys a sticker pack for diamonds. Packs are kept for good.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct BuyStickerPack {
    int pack = 1;
};

Currency Offer(const BuyStickerPack& action);
// Maxed for a pack already owned, locked for one the game does not have, or a shortage of diamonds.
Refusal Check(const BuyStickerPack& action);
// Pays and adds the pack to the owned ones. False when refused.
bool Execute(const BuyStickerPack& action);

}  // namespace wk
