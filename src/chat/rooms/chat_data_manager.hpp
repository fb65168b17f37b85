// Holds the player's chat region, rooms and sticker packs, and what the chat remembers for this run only: the send
// countdown, the last text sent and the gift that announcements hand out.
#pragma once

#include <string>

#include "chat/data/chat_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

class ChatDataManager : public Singleton<ChatDataManager> {
public:
    ChatData data;

    std::string lastTextMessOfUser;
    int sendMessageCdTime = 0;  // seconds before the next send is allowed
    bool hasGift = false;
    std::string giftSenderName;

    // Replaces any countdown still running. The first second is taken off at once, which the game has always done.
    void StartSendCountdown(int seconds);
    bool HasSticker(int pack) const;

private:
    Task CountdownIE();
};

}  // namespace wk
