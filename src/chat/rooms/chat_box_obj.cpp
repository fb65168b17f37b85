/*
 * Shows a room's messages through a queue that is worked off one message at a time.
 * PushlishMessage appends to the queue and LayoutNext takes the front, borrows a view from the
 * dialog and waits for CreateMess to call back before it goes on to the next. ResetChatBox gives
 * the views back and makes a callback still on its way count for nothing.
 */
#include "chat/rooms/chat_box_obj.hpp"

#include "chat/rooms/chat_dialog.hpp"
#include "chat/views/message_object.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "services/services.hpp"

namespace wk {

void ChatBoxObj::PushlishMessage(const std::vector<PhotonChatManager::Received>& messages) {
    listPendingMess.insert(listPendingMess.end(), messages.begin(), messages.end());
    LayoutNext();
}

std::vector<MessageObject*> ChatBoxObj::Views() const {
    std::vector<MessageObject*> views;
    for (Node* child : messageContent->Children())
        if (auto* view = child->Get<MessageObject>()) views.push_back(view);
    return views;
}

void ChatBoxObj::LayoutNext() {
    if (isSendingMess || listPendingMess.empty()) return;
    isSendingMess = true;
    const PhotonChatManager::Received received = listPendingMess.front();
    auto views = Views();
    // At the limit the oldest view goes back first, so the request below may get that same view
    // again. Erasing it here keeps the list from offering a recycled view as the one above.
    if (std::ssize(views) >= messMax) {
        dialog->SetMessageObjPool(*views.front());
        views.erase(views.begin());
    }
    if (MessageObject::IsAnnouncement(received.message.type))
        PhotonChatManager::OnHaveGift(PhotonChatManager::ShownName(received.sender));
    const bool isUser = received.sender.id == Services::Get().signIn.UserId();
    MessageObject& view = dialog->GetMessageObj(isUser, received.message.type);
    view.node().SetParent(*messageContent);
    view.node().SetAsLastSibling();
    const MessageObject* above = views.empty() ? nullptr : views.back();
    const int layout = ++layouts_;
    view.CreateMess(received.message, received.sender.id, PhotonChatManager::ShownName(received.sender), above,
                    WhileAlive(this, [this, layout, view = Ref<MessageObject>(&view)](float) {
                        // A reset raises layouts_, so a callback that carries 4 while the counter
                        // is at 5 leaves the new queue alone.
                        if (layout != layouts_ || !view) return;
                        view->node().SetActive(true);
                        const bool wasAtEnd = scroll->Offset() >= scroll->MaxOffset() - 1;
                        if (wasAtEnd || view->isUser) scroll->SetNormalized(1);
                        isSendingMess = false;
                        listPendingMess.pop_front();
                        LayoutNext();
                    }));
}

void ChatBoxObj::ResetChatBox() {
    ++layouts_;
    auto views = Views();
    for (auto it = views.rbegin(); it != views.rend(); ++it) dialog->SetMessageObjPool(**it);
    listPendingMess.clear();
    isSendingMess = false;
}

}  // namespace wk
