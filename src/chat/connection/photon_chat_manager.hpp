// The game's one link to the chat. Whether it is connected is also the game's measure of being online.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "chat/connection/chat_message.hpp"
#include "chat/data/chat_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

struct ChatLine;

class PhotonChatManager : public Singleton<PhotonChatManager> {
public:
    struct Received {
        ChatSender sender;
        ChatMessage message;
    };

    static constexpr std::array<std::string_view, 1> listDefaultSubChannels{ChatData::kWorldChannel};
    static constexpr char testRoom[] = "Test room";

    // Every room that was asked for, granted or not.
    static inline Event<const std::vector<std::string>&> OnSubscribed;
    // A room's history, and then its live messages, the player's own included. All of them are fit to be shown.
    static inline Event<const std::string&, const std::vector<Received>&> OnGetMessages;
    // An announcement has arrived, from the player of this name.
    static inline Event<const std::string&> OnHaveGift;

    // Stays connected, through any outage, until DisconnectChat. Does nothing while nobody is signed in.
    static void ConnectChat();
    static void DisconnectChat();

    // These two also keep the player's saved list of rooms.
    static void SubChannel(std::vector<std::string> rooms);
    static void RemoveChannel(std::string room);
    // A player who never chose a name goes by the short form of the account's id, which means nothing to others.
    static std::string ShownName(const ChatSender& sender);

    // Such a room cannot be left.
    static bool CheckDefaultChannel(std::string_view room);
    // Where the announcements go.
    static std::string_view NotificationRoom();

    // What is sent while offline is lost.
    static void SendMessageToPublicChannel(std::string_view room, std::string text);
    static void SendStickerToPublicChannel(std::string_view room, int pack, int sticker);
    static void SendInforCollectHeroToPublicChannel(int tankId);
    static void SendInforUpgradeHeroToPublicChannel(int tankId, int tier);
    static void SendInforBeautyToPublicChannel(int beautyId);
    static void SendInforSSRTechToPublicChannel(CardTechType techType, float coefficient, int time);
    static void SendInforSlotMachineToPublicChannel(int winOrder);

private:
    void OnCreate() override;
    static void OnInitScene();
    static void OnConnected();
    void OnDisconnected() const;
    static void OnMessages(const std::string& room, const std::vector<ChatLine>& lines);
    static void InitChatChannels();

    bool isWanted = false;
};

}  // namespace wk
