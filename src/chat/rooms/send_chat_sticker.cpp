/*
 * Sends a sticker to a room, reported as the same player action as a text but with 1 where a text
 * has 0.
 */
#include "chat/rooms/send_chat_sticker.hpp"

#include "chat/connection/photon_chat_manager.hpp"
#include "chat/rooms/chat_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {

Refusal Check(const SendChatSticker& action) {
    // Ownership is tested first, so a pack that is not owned is locked even during the countdown.
    if (!ChatDataManager::Instance->HasSticker(action.pack)) return Refusal::locked;
    if (ChatDataManager::Instance->sendMessageCdTime > 0) return Refusal::busy;
    return {};
}

void Execute(const SendChatSticker& action) {
    if (Check(action)) return;
    ChatDataManager::Instance->StartSendCountdown(PullSourceManager::commonData.timePerMess);
    PhotonChatManager::SendStickerToPublicChannel(action.room, action.pack, action.sticker);
    PlayerActions::Tell({PlayerActionKind::sendChatMessage, 1});
}

}  // namespace wk
