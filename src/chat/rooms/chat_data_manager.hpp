// Holds the player's chat region, rooms and sticker packs.
#pragma once

#include "chat/data/chat_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

class ChatDataManager : public Singleton<ChatDataManager> {
public:
    ChatData data;
};

}  // namespace wk
