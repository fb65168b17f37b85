// The player sends a sticker to a room. Texts and stickers share one countdown.
#pragma once

#include <string>

#include "foundation/actions/player_action.hpp"

namespace wk {

struct SendChatSticker {
    std::string room;
    int pack = 0;
    int sticker = 0;
};

// Busy while the countdown runs; locked for a pack the player does not own.
Refusal Check(const SendChatSticker& action);
void Execute(const SendChatSticker& action);

}  // namespace wk
