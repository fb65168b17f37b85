/*
 * Counts the wait between two sends down in game seconds, and tells which sticker packs the player
 * has.
 */
#include "chat/rooms/chat_data_manager.hpp"

#include <algorithm>

namespace wk {

void ChatDataManager::StartSendCountdown(int seconds) {
    StopAllTasks();
    sendMessageCdTime = seconds - 1;
    // A wait of 1 leaves 0, so no task starts.
    if (sendMessageCdTime > 0) Start(CountdownIE());
}

bool ChatDataManager::HasSticker(int pack) const { return std::ranges::count(data.listStickerPg, pack) > 0; }

Task ChatDataManager::CountdownIE() {
    while (sendMessageCdTime > 0) {
        co_await GameSeconds(1);
        --sendMessageCdTime;
    }
}

}  // namespace wk
