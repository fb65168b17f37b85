// The player sends a text or a sticker to a room. Texts and stickers share one countdown.
#pragma once

#include <string>

#include "foundation/actions/player_action.hpp"

namespace wk {

struct SendChatMessage {
    std::string room;
    std::string text;
};

struct SendChatSticker {
    std::string room;
    int pack = 0;
    int sticker = 0;
};

// Locked for an empty text (a text of spaces goes), busy while the countdown runs.
Refusal Check(const SendChatMessage& action);
// Starts the countdown, and publishes the text unless it repeats the player's last one. True when it went out.
bool Execute(const SendChatMessage& action);

// Busy while the countdown runs; locked for a pack the player does not own.
Refusal Check(const SendChatSticker& action);
void Execute(const SendChatSticker& action);

}  // namespace wk
