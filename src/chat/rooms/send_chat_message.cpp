/*
 * Sends a text to a room; Execute runs Check first, so a refused text neither starts the countdown
 * nor is remembered.
 */
#include "chat/rooms/send_chat_message.hpp"

#include "chat/connection/photon_chat_manager.hpp"
#include "chat/rooms/chat_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

ChatDataManager& Chat() { return *ChatDataManager::Instance; }

void StartCountdown() { Chat().StartSendCountdown(PullSourceManager::commonData.timePerMess); }

}  // namespace

Refusal Check(const SendChatMessage& action) {
    if (action.text.empty()) return Refusal::locked;
    if (Chat().sendMessageCdTime > 0) return Refusal::busy;
    return {};
}

bool Execute(const SendChatMessage& action) {
    if (Check(action)) return false;
    // Comes before the repeat test, so a repeated text costs the wait as well.
    StartCountdown();
    const std::string text = chat_wire::Bounded(action.text, chat_wire::kMessageMax);
    // Compares the bounded text and ignores the room, so the same words sent to another room count
    // as a repeat.
    if (text == Chat().lastTextMessOfUser) return false;
    Chat().lastTextMessOfUser = text;
    PhotonChatManager::SendMessageToPublicChannel(action.room, text);
    PlayerActions::Tell({PlayerActionKind::sendChatMessage, 0});
    return true;
}

}  // namespace wk
