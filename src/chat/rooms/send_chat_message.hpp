// The player sends a text to a room. Texts and stickers share one countdown.
#pragma once

#include <string>

#include "foundation/actions/player_action.hpp"

namespace wk {

struct SendChatMessage {
    std::string room;
    std::string text;
};

// Locked for an empty text (a text of spaces goes), busy while the countdown runs.
Refusal Check(const SendChatMessage& action);
// Starts the countdown, and publishes the text unless it repeats the player's last one. True when it went out.
bool Execute(const SendChatMessage& action);

}  // namespace wk
