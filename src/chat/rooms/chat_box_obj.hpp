// One room's message box in the chat window.
#pragma once

#include <deque>
#include <vector>

#include "chat/connection/photon_chat_manager.hpp"
#include "engine/core/component.hpp"

namespace wk {

class ChatDialog;
class MessageObject;
class ScrollView;

// One room's messages, laid out one at a time, as each is measured.
class ChatBoxObj : public Component {
public:
    Ref<Node> viewport;
    Ref<ScrollView> scroll;
    Ref<Node> messageContent;
    int messMax = 50;
    bool isSendingMess = false;
    std::deque<PhotonChatManager::Received> listPendingMess;
    Ref<ChatDialog> dialog;

    void PushlishMessage(const std::vector<PhotonChatManager::Received>& messages);
    void ResetChatBox();
    // The views in order, the oldest first.
    std::vector<MessageObject*> Views() const;

private:
    void LayoutNext();
    int layouts_ = 0;  // a layout that a reset overtook is dropped
};

}  // namespace wk
