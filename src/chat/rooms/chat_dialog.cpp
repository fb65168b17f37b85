/*
 * Runs the chat window: it turns events from PhotonChatManager into rooms and messages, and taps
 * into actions that are checked and then executed. Each joined room is an entry in roomChatDatas
 * that pairs a row in the room list with a message box. Rows, boxes and message views are taken
 * from pools and handed back, so whatever a room changes on them has to be set again for the next
 * one. currentChannelName decides which box is visible and whether the gift panel shows, and it
 * may name a room that has not been joined yet.
 */
#include "chat/rooms/chat_dialog.hpp"

#include <algorithm>

#include "chat/rooms/chat_data_manager.hpp"
#include "chat/rooms/claim_chat_gift.hpp"
#include "chat/rooms/send_chat_message.hpp"
#include "chat/rooms/send_chat_sticker.hpp"
#include "chat/stickers/buy_sticker_pack.hpp"
#include "chat/stickers/sticker_messages.hpp"
#include "chat/views/message_object.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/time.hpp"
#include "engine/widgets/layout.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/text_field.hpp"
#include "engine/widgets/toggle.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/app/internet_checker.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

ChatDataManager& Chat() { return *ChatDataManager::Instance; }

void Click() { PlaySound("01_ClickNext"); }

// Any region other than ASIA and US gets the European list. The result refers to the shared table
// itself, so a caller that needs a name later has to copy it.
const std::vector<std::string>& SuggestedRooms() {
    const FirebaseCommonData& tables = PullSourceManager::commonData;
    switch (Chat().data.chatRegion) {
        case ChatRegion::ASIA: return tables.listAsiaDefaultChannels;
        case ChatRegion::US: return tables.listUsDefaultChannels;
        default: return tables.listEuDefaultChannels;
    }
}

// Half way down a room's toggle, by its left edge.
constexpr NoticeSpot kRoomDot{{20, 0}, {0, 0.5f}};

}  // namespace

void Dialog::OpenChatDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    OpenDialog({ChatDialogI, Both([] { ChatDialogI->SetupDialog(); }, onSetupDialog), onCloseDialog});
}

// --- the dialog

void ChatDialog::OnCreate() {
    GameController::OnResetLocalGame.Add(this, [this] { ResetChatDialog(); });
    InternetChecker::OnNwStateChange.Add(this, [this](bool isOnline) { OnNetwork(isOnline); });
    PhotonChatManager::OnHaveGift.Add(this, [this](const std::string& name) { ActionOnHaveGift(name); });
    PhotonChatManager::OnSubscribed.Add(this, [this](const std::vector<std::string>& rooms) {
        // Drops rooms that already have an entry and names repeated within the event. With B
        // joined, an event of A, A, B adds just A. AddPublicChannelObj does not test for this
        // itself.
        std::vector<std::string> fresh;
        for (const std::string& room : rooms)
            if (!CheckChannelName(room) && std::ranges::count(fresh, room) == 0) fresh.push_back(room);
        AddPublicChannelObj(fresh);
    });
    PhotonChatManager::OnGetMessages.Add(
        this, [this](const std::string& room, const auto& messages) { CreateMessage(room, messages); });

    // The parent note has to exist before rooms arrive, because each room's note is added beneath
    // it.
    notiControl.AddNote(parentNote);
    notiControl.ShowOn(parentNote, openSubChannelBtn->node());

    subChannelsPanel->SetActive(false);
    stickerPanel->SetActive(false);
    suggestedChannelPanel->SetActive(false);
    giftPanel->SetActive(false);
    openSubChannelBtn->onClick.Add(this, [this] {
        Click();
        subChannelsPanel->SetActive(!subChannelsPanel->IsActive());
    });
    openStickerPanelBtn->onClick.Add(this, [this] {
        Click();
        stickerPanel->SetActive(!stickerPanel->IsActive());
    });
    openSuggestedChannelPanelBtn->onClick.Add(this, [this] {
        Click();
        ChangeStateSuggestedChannelPanel(true);
    });
    exitSuggestedChannelPanelBtn->onClick.Add(this, [this] {
        Click();
        ChangeStateSuggestedChannelPanel(false);
    });
    sendMessageBtn->onClick.Add(this, [this] { OnClickSendMessageBtn(); });
    messageInput->onSubmit.Add(this, [this](const std::string&) { OnClickSendMessageBtn(); });
    giftBtn->onClick.Add(this, [this] { OnClickGiftBtn(); });
    for (int pack = 0; pack < kStickerPacks; ++pack)
        stickerPgBtns[static_cast<std::size_t>(pack)]->onClick.Add(this, [this, pack] { OnClickStickerPgBtnOf(pack); });
    // Sets the starting state by hand, since the listener above only runs when the network state
    // changes.
    disconnectTextObj->SetActive(!InternetChecker::isAvailableNw);
}

bool ChatDialog::IsOpen() const { return panel->IsActive() && Dialog::CheckOpeningDialog(*this); }

// The direct call to SelectSubChannel refreshes the view even if the toggle was already on and
// reports no change. When the room is not there yet only the title is set, and AddPublicChannelObj
// selects the room once it arrives.
void ChatDialog::SetupDialog() {
    if (RoomChatData* room = FindRoom(currentChannelName)) {
        room->subChannelObj->channelSelectionToggle->SetOn(true);
        SelectSubChannel(currentChannelName);
    } else {
        titleText->SetText("chat", "title", {Text::Escape(currentChannelName)});
    }
}

// Returns null for an unknown name. The pointer leads into roomChatDatas, so use it at once:
// adding or removing rooms can move or destroy the entry.
ChatDialog::RoomChatData* ChatDialog::FindRoom(std::string_view name) {
    const auto room = std::ranges::find(roomChatDatas, name, &RoomChatData::roomName);
    return room == roomChatDatas.end() ? nullptr : &*room;
}

bool ChatDialog::CheckChannelName(std::string_view name) const {
    return std::ranges::count(roomChatDatas, name, &RoomChatData::roomName) > 0;
}

// The name is stored first because ShowGiftPanel reads it. Toggles are set silently so that their
// handler does not call back into this method. The selected room's toggle is locked, so a second
// tap cannot switch it off, and its remove button is hidden, so the room on screen cannot be
// removed from the list.
void ChatDialog::SelectSubChannel(const std::string& channelName) {
    currentChannelName = channelName;
    notiControl.ResetNoteValue(RoomNote(channelName));
    ShowGiftPanel();
    titleText->SetText("chat", "title", {Text::Escape(channelName)});
    for (RoomChatData& room : roomChatDatas) {
        const bool isSelected = room.roomName == channelName;
        Toggle& toggle = *room.subChannelObj->channelSelectionToggle;
        toggle.SetInteractable(!isSelected);
        toggle.SetOnSilently(isSelected);
        room.subChannelObj->removeChannelBtn->node().SetActive(!isSelected &&
                                                               !PhotonChatManager::CheckDefaultChannel(room.roomName));
        room.chatBoxObj->viewport->SetActive(isSelected);
    }
}

void ChatDialog::ShowGiftPanel() {
    const bool isShown = Chat().hasGift && currentChannelName == PhotonChatManager::NotificationRoom();
    giftPanel->SetActive(isShown);
    // A box that showed its newest message still shows it once the area has changed.
    std::vector<ScrollView*> atEnd;
    // The boxes at their end are collected before the area is resized, because the resize changes
    // how far they can scroll and the test would then give another answer. A distance of up to 1
    // still counts as the end.
    for (RoomChatData& room : roomChatDatas)
        if (ScrollView& scroll = *room.chatBoxObj->scroll; scroll.Offset() >= scroll.MaxOffset() - 1)
            atEnd.push_back(&scroll);
    chatArea->placement = ChatAreaPlacement(isShown);
    for (ScrollView* scroll : atEnd) scroll->SetNormalized(1);
}

void ChatDialog::UpdateCurrentMessage(std::string senderName, std::string content, std::string channelName,
                                      ChatMessType messType) {
    lastSenderName = std::move(senderName);
    lastMessageContent = std::move(content);
    lastChannelName = std::move(channelName);
    lastMessageType = messType;
    // Called last, so that whoever it informs finds the four fields already holding the new
    // message.
    OnGetNewMess();
}

// Handlers are attached once, when a row is made. They read roomName at the moment of the tap, so
// a row taken from the pool acts for its new room without being wired again.
SubChannelObj& ChatDialog::TakeSubChannel() {
    if (listAvailableSubChannel.empty()) {
        Node& row = kit::Panel(*listAvailableObjTrans, "SubChannelObj", at::TopBand(0, 120), kit::Surface::Row).node();
        auto& room = row.Add<SubChannelObj>();
        room.channelSelectionToggle = row.Add<Toggle>();
        room.channelSelectionToggle->onMark =
            kit::Solid(row, "selected", at::Fill(6), palette::kGold.WithAlpha(0.5f)).node();
        room.channelLabel = kit::Label(row, "channelLabel", at::Fill(40, 10, 150, 10), kit::Ink(46).Left());
        room.removeChannelBtn = kit::IconButton(row, "removeChannelBtn", at::Right(-70, 0, 90, 90), "Chat/remove");
        room.channelSelectionToggle->onValueChanged.Add(&room, [this, &room](bool isOn) {
            // Switching a toggle off needs no work, since the room being switched on redraws the
            // whole selection.
            if (!isOn) return;
            SelectSubChannel(room.roomName);
            subChannelsPanel->SetActive(false);
        });
        room.removeChannelBtn->onClick.Add(&room, [this, &room] {
            // The name is copied because RemoveChannel puts this row back into the pool before the
            // second call needs it.
            const std::string name = room.roomName;
            RemoveChannel(name);
            PhotonChatManager::RemoveChannel(name);
        });
        return room;
    }
    // The handle is copied before pop_back, which destroys the element that back() refers to.
    Ref<SubChannelObj> room = listAvailableSubChannel.back();
    listAvailableSubChannel.pop_back();
    return *room;
}

// A new box is wired to its list and to this dialog once and keeps those links in the pool. The
// message limit is set by AddPublicChannelObj each time the box is taken.
ChatBoxObj& ChatDialog::TakeChatBox() {
    if (listAvailableChatBox.empty()) {
        ScrollView& list = kit::List(*chatArea, "ChatBoxObj", at::Fill(), 0);
        auto& box = list.node().Add<ChatBoxObj>();
        box.viewport = list.node();
        box.scroll = list;
        box.messageContent = list.content;
        box.dialog = this;
        return box;
    }
    Ref<ChatBoxObj> box = listAvailableChatBox.back();
    listAvailableChatBox.pop_back();
    return *box;
}

// Expects names that have no entry yet. A repeated name would take a second row and box that
// FindRoom never reaches, as it stops at the first match.
void ChatDialog::AddPublicChannelObj(const std::vector<std::string>& channelNames) {
    for (const std::string& name : channelNames) {
        SubChannelObj& room = TakeSubChannel();
        room.roomName = name;
        room.node().SetParent(*listSubChannels->content);
        room.node().SetActive(true);
        room.channelLabel->SetLiteral(name);
        // Set silently, as the ordinary setter could run the row's handler and select a room that
        // is still being built.
        room.channelSelectionToggle->SetOnSilently(false);
        room.channelSelectionToggle->SetInteractable(true);
        const bool isRemovable = !PhotonChatManager::CheckDefaultChannel(name);
        room.removeChannelBtn->SetInteractable(isRemovable);
        room.removeChannelBtn->node().SetActive(isRemovable);

        ChatBoxObj& box = TakeChatBox();
        box.node().SetParent(*chatArea);
        box.messMax = messPublicChannelMax;
        box.viewport->SetActive(false);
        // The frame number lets CreateMessage tell messages that come along with the joining from
        // later ones. The entry must be in the list before SelectSubChannel runs below, or its box
        // would stay hidden.
        roomChatDatas.push_back({name, &room, &box, Time::Frame()});

        notiControl.AddNote(RoomNote(name), {parentNote});
        notiControl.ShowOn(RoomNote(name), room.node(), kRoomDot);
        if (name == currentChannelName) {
            room.channelSelectionToggle->SetOnSilently(true);
            SelectSubChannel(name);
        }
    }
}

// Leaves the entry in roomChatDatas, so callers can loop over the list while returning rooms and
// must erase the entries afterwards. ResetChatBox hands the message views back to the dialog's own
// pools, so the box enters its pool empty.
void ChatDialog::ReturnRoom(RoomChatData& room) {
    SubChannelObj& toggle = *room.subChannelObj;
    toggle.channelSelectionToggle->SetInteractable(true);
    toggle.channelSelectionToggle->SetOnSilently(false);
    toggle.node().SetParent(*listAvailableObjTrans);
    toggle.node().SetActive(false);
    listAvailableSubChannel.push_back(&toggle);
    ChatBoxObj& box = *room.chatBoxObj;
    box.ResetChatBox();
    box.node().SetParent(*listAvailableObjTrans);
    listAvailableChatBox.push_back(&box);
    notiControl.ResetNoteValue(RoomNote(room.roomName));  // takes its dot away, which removing alone would leave
    notiControl.RemoveNote(RoomNote(room.roomName));
}

// An unknown name only makes the click sound. The row and box are returned before the entry that
// points to them is erased. Don't pass the entry's own roomName: erasing shifts entries while the
// name is still being compared.
void ChatDialog::RemoveChannel(const std::string& channelName) {
    Click();
    RoomChatData* room = FindRoom(channelName);
    if (!room) return;
    ReturnRoom(*room);
    std::erase_if(roomChatDatas, [&](const RoomChatData& each) { return each.roomName == channelName; });
}

void ChatDialog::CreateMessage(const std::string& channelName,
                               const std::vector<PhotonChatManager::Received>& listMess) {
    RoomChatData* room = FindRoom(channelName);
    if (!room || listMess.empty()) return;
    room->chatBoxObj->PushlishMessage(listMess);
    const bool isUnread = !IsOpen() || channelName != currentChannelName;
    // The value marks the room as unread and does not count: three messages in a hidden room still
    // give 1. Messages that arrive in the frame in which the room was added leave no mark.
    if (isUnread && room->addedFrame != Time::Frame()) notiControl.SetNoteValue(RoomNote(channelName), 1);
    const PhotonChatManager::Received& last = listMess.back();
    UpdateCurrentMessage(PhotonChatManager::ShownName(last.sender), last.message.payload, channelName,
                         last.message.type);
}

// The first suggested button is kept for reuse: of four, those at 1 to 3 are destroyed. The list
// is only resized when it holds more than one, because resizing an empty list to 1 would add an
// empty handle that InitSuggestedChannels would take for a finished button.
void ChatDialog::ResetChatDialog() {
    currentChannelName = ChatData::kWorldChannel;
    for (RoomChatData& room : roomChatDatas) ReturnRoom(room);
    roomChatDatas.clear();
    for (std::size_t i = 1; i < suggestedButtons_.size(); ++i) suggestedButtons_[i]->node().Destroy();
    if (suggestedButtons_.size() > 1) suggestedButtons_.resize(1);
    notiControl.ResetNoteValue(parentNote);
}

void ChatDialog::OnNetwork(bool isOnline) {
    disconnectTextObj->SetActive(!isOnline);
    if (isOnline) return;
    // The rooms are emptied before ConnectChat, so rooms that OnSubscribed reports afterwards pass
    // its filter and are built anew.
    ResetChatDialog();
    PhotonChatManager::ConnectChat();
}

void ChatDialog::ChangeStateSuggestedChannelPanel(bool isOpen) { suggestedChannelPanel->SetActive(isOpen); }

// Buttons are made only for positions that have none yet, so calling this again relabels the
// existing ones.
void ChatDialog::InitSuggestedChannels() {
    const std::vector<std::string>& rooms = SuggestedRooms();
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (i >= suggestedButtons_.size()) {
            KitButton& made = kit::TextButton(*suggestedChannelGrid->content, "suggestedBtn",
                                              at::Centre(0, 0, 440, 120), ButtonTone::Blue);
            made.label->node().SetActive(false);
            kit::Label(made.node(), "roomLabel", at::Fill(18, 4, 18, 12), kit::Outlined(44));
            suggestedButtons_.push_back(made);
        }
        KitButton& button = *suggestedButtons_[i];
        const std::string room = rooms[i];
        button.node().Find("roomLabel")->Get<Text>()->SetLiteral(room);
        // Set replaces the earlier handler, where Add would leave a reused button joining its
        // former room as well. The joined rooms are looked up at the tap, so a room joined in the
        // meantime is not subscribed to twice.
        button.onClick.Set(this, [this, room] {
            ChangeStateSuggestedChannelPanel(false);
            const auto& joined = Chat().data.listSubChatRoom;
            if (std::ranges::count(joined, room) == 0) PhotonChatManager::SubChannel({room});
        });
    }
}

// --- stickers

void ChatDialog::InitStickerPackage() {
    for (int pack = 0; pack < kStickerPacks; ++pack) {
        KitButton& button = *stickerPgBtns[static_cast<std::size_t>(pack)];
        button.icon->sprite = LoadSource::StickInPg(pack, 0);
        button.icon->color = kWhite.WithAlpha(Chat().HasSticker(pack) ? 1.0f : 0.5f);
    }
    // The grids are filled once, as a second pass would add each sticker again. The icons above
    // are refreshed on every call, because the packs the player has can change. Filling relies on
    // stickerContent having one child per pack, in pack order, each with a ScrollView.
    if (!isStickerBuilt_) {
        for (int pack = 0; pack < kStickerPacks; ++pack) {
            Node& grid = *stickerContent->Children()[static_cast<std::size_t>(pack)];
            auto& list = *grid.Get<ScrollView>();
            const std::vector<Sprite> stickers = LoadSource::ListStickerPg(pack);
            for (std::size_t i = 0; i < stickers.size(); ++i) {
                KitButton& cell = kit::BareButton(*list.content, "sticker" + std::to_string(i), at::Centre());
                kit::Picture(cell.node(), "image", at::Fill(6)).sprite = stickers[i];
                // The handler carries only the position in the grid. OnClickSticker takes the pack
                // from currentStickerPgId, which matches the one grid that is visible.
                cell.onClick.Add(this, [this, i] { OnClickSticker(static_cast<int>(i)); });
            }
        }
        isStickerBuilt_ = true;
    }
    OnClickStickerPgBtn(0);
}

// A pack the player has is simply shown, while another one opens the purchase dialog. The small
// dialog is shared, so its price button gets its handler through Set, which drops the one from an
// earlier use. The purchase is checked when that button is pressed, and a refusal leaves the
// dialog open.
void ChatDialog::OnClickStickerPgBtnOf(int pgId) {
    const BuyStickerPack action{pgId};
    if (Chat().HasSticker(pgId)) {
        Click();
        return OnClickStickerPgBtn(pgId);
    }
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this, action] {
        SetupBuyStickerPanel(*Dialog::NormalSmallDialogI, Offer(action).amount);
        Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kPrice]->onClick.Set(this, [this, action] {
            if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
            Dialog::Instance->OnClickCloseDialog();
            Execute(action);
            MusicGlobal::Instance->PlayBuySound();
            // Brings the dimmed icon to full strength here, since InitStickerPackage does not run
            // after a purchase.
            stickerPgBtns[static_cast<std::size_t>(action.pack)]->icon->color = kWhite;
            OnClickStickerPgBtn(action.pack);
        });
    }));
}

// Goes through all packs, so the previous one loses its highlight and grid in the same pass that
// shows the new one.
void ChatDialog::OnClickStickerPgBtn(int pgId) {
    for (int pack = 0; pack < kStickerPacks; ++pack) {
        const bool isShown = pack == pgId;
        const auto index = static_cast<std::size_t>(pack);
        KitButton& button = *stickerPgBtns[index];
        button.face->color = kWhite.WithAlpha(isShown ? 0.3f : 0);
        if (isShown)
            NoticeEffectManager::Instance->SetSquareEffect(button.node());
        else
            NoticeEffectManager::Instance->SetOffSquareEffect(button.node());
        stickerContent->Children()[index]->SetActive(isShown);
    }
    currentStickerPgId = pgId;
}

void ChatDialog::OnClickSticker(int idSticker) {
    Click();
    const SendChatSticker action{currentChannelName, currentStickerPgId, idSticker};
    const Refusal refusal = Check(action);
    // Only a send that comes too early is explained, with the seconds left. Other refusals end
    // silently, and the sticker panel stays open in both cases.
    if (refusal.kind == Refusal::busy) return NoticeText::Instance->ShowCannotSendMess(Chat().sendMessageCdTime);
    if (refusal) return;
    stickerPanel->SetActive(false);
    Execute(action);
}

// Serves both the button and the field's submit. The field is cleared only after the message was
// executed, so a refused text stays there to be sent again.
void ChatDialog::OnClickSendMessageBtn() {
    Click();
    const SendChatMessage action{currentChannelName, messageInput->Value()};
    const Refusal refusal = Check(action);
    if (refusal.kind == Refusal::busy) return NoticeText::Instance->ShowCannotSendMess(Chat().sendMessageCdTime);
    if (refusal) return;
    Execute(action);
    messageInput->SetValue("");
}

// --- the gift

void ChatDialog::ActionOnHaveGift(const std::string& senderName) {
    Chat().hasGift = true;
    Chat().giftSenderName = senderName;
    giftMessage->SetText("chat", "gift", {Text::Escape(senderName)});
    ShowGiftPanel();
}

void ChatDialog::OnClickGiftBtn() {
    // The claim runs first, so that ShowGiftPanel then judges by the state the claim left behind.
    const CardList cards = Execute(ClaimChatGift{});
    ShowGiftPanel();
    if (!cards.empty()) GetCardPanel::Instance->ShowCard(cards);
}

// Each kind of view has its own pool, picked by side and message type. A pooled view is handed out
// inactive, and ChatBoxObj activates it once its layout is done.
MessageObject& ChatDialog::GetMessageObj(bool isUser, ChatMessType messType) {
    auto& pool = listAvailableMessageObj[static_cast<std::size_t>(MessageObject::GetIndexMessObj(isUser, messType))];
    if (pool.empty())
        return MessageObject::Build(*listAvailableObjTrans, MessageObject::GetIndexMessObj(isUser, messType));
    Ref<MessageObject> view = pool.back();
    pool.pop_back();
    view->node().SetActive(false);
    return *view;
}

void ChatDialog::SetMessageObjPool(MessageObject& view) {
    auto& pool = listAvailableMessageObj[static_cast<std::size_t>(view.Kind())];
    view.Recycle();
    view.node().SetActive(false);
    // A view already in the pool is not added twice, or two messages could later be given the same
    // view. Moving it to another parent below also takes it out of the box's Views, so it no
    // longer counts towards the limit.
    if (std::ranges::count(pool, &view, [](const Ref<MessageObject>& each) { return each.Get(); }) > 0) return;
    view.node().SetParent(*listAvailableObjTrans);
    pool.push_back(&view);
}

}  // namespace wk
