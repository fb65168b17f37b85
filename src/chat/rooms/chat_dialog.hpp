// The chat window: a toggle and a message box for each room, the rooms panel, the suggested rooms of the player's
// region, the sticker panel, the gift that announcements hand out, and the note shown while the chat is offline.
// It lives for the whole run and lays out while closed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chat/connection/photon_chat_manager.hpp"
#include "chat/rooms/chat_box_obj.hpp"
#include "chat/stickers/sticker_packs.hpp"
#include "ui/dialog/dialog_base.hpp"
#include "ui/notice/number_notification.hpp"

namespace wk {

class MessageObject;
class ScrollView;
class TextField;
class Toggle;

class SubChannelObj : public Component {
public:
    Ref<Toggle> channelSelectionToggle;
    Ref<Text> channelLabel;
    Ref<KitButton> removeChannelBtn;
    std::string roomName;
};

class ChatDialog : public DialogBase {
public:
    struct RoomChatData {
        std::string roomName;
        Ref<SubChannelObj> subChannelObj;
        Ref<ChatBoxObj> chatBoxObj;
        std::int64_t addedFrame = 0;  // its unread mark counts from the next frame on, after the history
    };

    static constexpr int messPublicChannelMax = 50;
    static constexpr int kStickerPacks = kStickerPackCount;
    static inline Event<> OnGetNewMess;

    Ref<KitButton> openSubChannelBtn;
    Ref<TextField> messageInput;
    Ref<Node> disconnectTextObj;
    Ref<KitButton> openStickerPanelBtn;
    Ref<KitButton> sendMessageBtn;
    Ref<Node> chatArea;
    Ref<Node> listAvailableObjTrans;
    Ref<Node> giftPanel;
    Ref<ChangeTextLanguageControl> giftMessage;
    Ref<KitButton> giftBtn;
    Ref<Node> subChannelsPanel;
    Ref<ScrollView> listSubChannels;
    Ref<KitButton> openSuggestedChannelPanelBtn;
    Ref<Node> suggestedChannelPanel;
    Ref<KitButton> exitSuggestedChannelPanelBtn;
    Ref<ScrollView> suggestedChannelGrid;
    Ref<Node> stickerPanel;
    Ref<Node> stickerContent;
    Ref<Node> selectStickerPgTrans;
    std::array<Ref<KitButton>, kStickerPacks> stickerPgBtns;

    std::vector<Ref<SubChannelObj>> listAvailableSubChannel;
    std::vector<Ref<ChatBoxObj>> listAvailableChatBox;
    std::array<std::vector<Ref<MessageObject>>, 6> listAvailableMessageObj;
    std::vector<RoomChatData> roomChatDatas;

    std::string currentChannelName = ChatData::kWorldChannel;
    std::string lastSenderName;
    std::string lastMessageContent;
    ChatMessType lastMessageType = ChatMessType::Text;
    std::string lastChannelName;
    int currentStickerPgId = 0;

    NumberNotification notiControl;
    static constexpr char parentNote[] = "0";
    // A room's unread mark. Rooms are named by players, so none of them may take the root's name.
    static std::string RoomNote(std::string_view room) { return "room " + std::string(room); }

    void SetupDialog();
    void SelectSubChannel(const std::string& channelName);
    void UpdateCurrentMessage(std::string senderName, std::string content, std::string channelName,
                              ChatMessType messType);
    void AddPublicChannelObj(const std::vector<std::string>& channelNames);
    void CreateMessage(const std::string& channelName, const std::vector<PhotonChatManager::Received>& listMess);
    void RemoveChannel(const std::string& channelName);
    void InitSuggestedChannels();
    void InitStickerPackage();
    void OnClickStickerPgBtn(int pgId);
    void OnClickSticker(int idSticker);
    void OnClickSendMessageBtn();
    void OnClickGiftBtn();
    void ActionOnHaveGift(const std::string& senderName);
    void ChangeStateSuggestedChannelPanel(bool isOpen);
    bool CheckChannelName(std::string_view name) const;
    void ResetChatDialog();
    bool IsOpen() const;

    MessageObject& GetMessageObj(bool isUser, ChatMessType messType);
    void SetMessageObjPool(MessageObject& view);
    RoomChatData* FindRoom(std::string_view name);

private:
    void OnBuild() override;
    void OnCreate() override;
    void BuildStickerPanel(Node& parent);
    void BuildSuggestedPanel(Node& parent);
    SubChannelObj& TakeSubChannel();
    ChatBoxObj& TakeChatBox();
    void ReturnRoom(RoomChatData& room);
    void OnClickStickerPgBtnOf(int pgId);
    void OnNetwork(bool isOnline);
    void ShowGiftPanel();
    // The messages make room for the gift's offer rather than show a strip of themselves above it.
    static Placement ChatAreaPlacement(bool isGiftShown);

    std::vector<Ref<KitButton>> suggestedButtons_;
    bool isStickerBuilt_ = false;
};

}  // namespace wk
