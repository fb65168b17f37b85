// The player gives a companion gifts: from the stock, or one bought with diamonds on the spot.
#pragma once

#include "companions/data/beauties_data.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

struct GiveBeautyGifts {
    int id = 0;  // the companion
    CardBeautyGiftType gift = CardBeautyGiftType::redHeart;
    int amount = 1;
    bool isBought = false;  // one gift, paid for, with the stock left alone
};

// Locked when she is not owned or the stock is too small; a shortage of diamonds for a bought one.
Refusal Check(const GiveBeautyGifts& action);
void Execute(const GiveBeautyGifts& action);
Currency GiftPrice(CardBeautyGiftType gift);

}  // namespace wk
