/*
 * Keeps the player connected to the chat, hands arriving messages to listeners and publishes the
 * player's own. The handlers hooked up in OnCreate drive it: the first visit to the main menu
 * connects, a connection subscribes to the saved rooms, and a lost one connects again while
 * isWanted holds. Arriving lines are parsed, checked and bounded in OnMessages before
 * OnGetMessages carries them on. Outgoing ones pass through Publish, which adds the current
 * avatar. The room list lives in ChatDataManager's data, so a new connection can subscribe to it
 * again.
 */
#include "chat/connection/photon_chat_manager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "chat/rooms/chat_data_manager.hpp"
#include "chat/rooms/chat_dialog.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/scene/main_menu_control.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/app/internet_checker.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/save/local_data.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/util/master.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "services/services.hpp"

namespace wk {
namespace {

ChatClient& Client() { return Services::Get().chat; }
std::vector<std::string>& SavedRooms() { return ChatDataManager::Instance->data.listSubChatRoom; }

// The name is read at the moment of the call, so a connection bears the name the player had when
// it was started.
std::string UserId() {
    return chat_wire::JoinSender({.name = LocalDataManager::localUserName, .id = Services::Get().signIn.UserId()});
}

// Appends a room only when it is absent, so joining twice leaves one entry and the joining order
// stands.
void SaveRoom(const std::string& room) {
    if (std::ranges::count(SavedRooms(), room) == 0) SavedRooms().push_back(room);
}

void Publish(std::string_view room, ChatMessType type, std::string payload) {
    Client().Publish(room, chat_wire::ComposeMess({type, UserAssetManager::Instance->data.avaId, std::move(payload)}));
}

void Announce(ChatMessType type, std::string payload) {
    Publish(PhotonChatManager::NotificationRoom(), type, std::move(payload));
}

}  // namespace

void PhotonChatManager::OnCreate() {
    MainMenuControl::OnInitScene.Add(this, OnInitScene);
    Client().OnConnected.Add(this, OnConnected);
    Client().OnDisconnected.Add(this, [this] { OnDisconnected(); });
    Client().OnSubscribed.Add(this, [](const auto& rooms, const auto&) { OnSubscribed(rooms); });
    Client().OnMessages.Add(this, OnMessages);
}

void PhotonChatManager::OnInitScene() {
    // Later visits to the menu stop here; after the first one, reconnecting is left to
    // OnDisconnected.
    if (GameController::timesAtMainMenuScene != 1) return;
    if (GameController::isTestGame && GameController::operatingSystem == "ios") return;
    // Saved before connecting, because OnConnected subscribes to whatever the list holds by then.
    if (GameController::isTestGame) SaveRoom(testRoom);
    ConnectChat();
}

void PhotonChatManager::ConnectChat() {
    if (!Services::Get().signIn.IsSignedIn()) return;
    Instance->isWanted = true;
    Client().Connect(UserId(), EnumName(ChatDataManager::Instance->data.chatRegion));
    DebugManager::Log("Start connect chat " + UserId());
}

void PhotonChatManager::DisconnectChat() {
    // Cleared before Disconnect, or OnDisconnected would still find it true and connect again.
    Instance->isWanted = false;
    InternetChecker::isAvailableNw = false;
    Client().Disconnect();
}

void PhotonChatManager::OnConnected() {
    // The flag is set before OnNwStateChange is raised, so a listener that reads it sees the new
    // state.
    InternetChecker::isAvailableNw = true;
    InitChatChannels();
    Dialog::ChatDialogI->InitStickerPackage();
    Dialog::ChatDialogI->InitSuggestedChannels();
    InternetChecker::OnNwStateChange(true);
    DebugManager::Log("connected chat " + UserId());
}

void PhotonChatManager::OnDisconnected() const {
    InternetChecker::isAvailableNw = false;
    InternetChecker::OnNwStateChange(false);
    if (isWanted) ConnectChat();  // the client pauses between attempts
}

void PhotonChatManager::OnMessages(const std::string& room, const std::vector<ChatLine>& lines) {
    std::vector<Received> received;
    for (const ChatLine& line : lines) {
        auto sender = chat_wire::SpilitSender(line.sender);
        auto message = chat_wire::DissectMess(line.text);
        // A line that fails any of the three tests is dropped alone, and the rest of the batch
        // still goes through.
        if (!sender || !message || !chat_wire::CanShow(*message, PullSourceManager::commonData)) continue;
        // An avatar this game does not have costs only the picture: the message is kept and shows
        // avatar 0.
        if (message->avaId < 0 || message->avaId >= LoadSource::AvaCount) message->avaId = 0;
        // Other players' clients may send more than ours would.
        sender->name = chat_wire::Bounded(sender->name, chat_wire::kNameMax);
        message->payload = chat_wire::Bounded(message->payload, chat_wire::kMessageMax);
        received.push_back({std::move(*sender), std::move(*message)});
    }
    // A batch in which nothing passed raises no event, so listeners can count on at least one
    // message.
    if (!received.empty()) OnGetMessages(room, received);
}

void PhotonChatManager::InitChatChannels() { SubChannel(SavedRooms()); }

// The list is taken by value because InitChatChannels passes the saved rooms themselves, and
// SaveRoom may append to that same vector during the loop. A room already joined is not subscribed
// to again, but is still saved.
void PhotonChatManager::SubChannel(std::vector<std::string> rooms) {
    for (const std::string& room : rooms) {
        if (!Client().HasRoom(room)) Client().Subscribe({room});
        SaveRoom(room);
    }
}

// The name is a copy, so it stays valid even if the caller passes an element of the saved list
// that is erased here.
void PhotonChatManager::RemoveChannel(std::string room) {
    Client().Unsubscribe({room});
    std::erase(SavedRooms(), room);
}

std::string PhotonChatManager::ShownName(const ChatSender& sender) {
    const bool isNameless =
        sender.name.empty() || sender.name == LocalData::kUnknown || sender.name == FirebaseManager::ShortId(sender.id);
    return isNameless ? LanguageManager::GetWord("general", "nameless").value_or("") : sender.name;
}

bool PhotonChatManager::CheckDefaultChannel(std::string_view room) {
    return std::ranges::count(listDefaultSubChannels, room) > 0;
}

// Test games announce in the test room, which keeps their announcements out of the world channel.
std::string_view PhotonChatManager::NotificationRoom() {
    return GameController::isTestGame ? testRoom : listDefaultSubChannels.front();
}

void PhotonChatManager::SendMessageToPublicChannel(std::string_view room, std::string text) {
    Publish(room, ChatMessType::Text, std::move(text));
    GAManager::TrackRoomChatName(room);
}

// Pack 2 and sticker 5 travel as "2-5"; GetContentStickerMess expects the pack first.
void PhotonChatManager::SendStickerToPublicChannel(std::string_view room, int pack, int sticker) {
    Publish(room, ChatMessType::Sticker, fmt::format("{}-{}", pack, sticker));
    GAManager::TrackRoomChatName(room);
    GAManager::TrackStickerPg(pack);
}

void PhotonChatManager::SendInforCollectHeroToPublicChannel(int tankId) {
    Announce(ChatMessType::CollectHero, std::to_string(tankId));
}

void PhotonChatManager::SendInforUpgradeHeroToPublicChannel(int tankId, int tier) {
    Announce(ChatMessType::UpgradeHero, fmt::format("{}-{}", tankId, tier));
}

void PhotonChatManager::SendInforBeautyToPublicChannel(int beautyId) {
    Announce(ChatMessType::Beauty, std::to_string(beautyId));
}

// The three parts go out in the order of AnnouncedTech's fields, with the tech type as its number.
void PhotonChatManager::SendInforSSRTechToPublicChannel(CardTechType techType, float coefficient, int time) {
    Announce(ChatMessType::SSRTech, fmt::format("{}-{}-{}", Index(techType), Master::FloatText(coefficient), time));
}

void PhotonChatManager::SendInforSlotMachineToPublicChannel(int winOrder) {
    Announce(ChatMessType::SlotMachine, std::to_string(winOrder));
}

}  // namespace wk
