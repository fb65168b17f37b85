/*
 * Keeps the bottom bar in step with the chat, the missions and the tutorials. OnCreate subscribes
 * to what changes later, and OnStart wires the clicks and sets the bar to the progress already
 * made. The chat line opens in one of two ways: at the start for a player whose chapter already
 * has it, or on the reward of the chapter before. The text itself is read from the last message
 * that the chat dialog holds.
 */
#include "city/overlay/bot_main_menu_control.hpp"

#include <fmt/format.h>

#include "chat/connection/photon_chat_manager.hpp"
#include "chat/rooms/chat_data_manager.hpp"
#include "chat/rooms/chat_dialog.hpp"
#include "city/scene/main_menu_control.hpp"
#include "engine/canvas/text.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/actions/player_action.hpp"
#include "foundation/app/internet_checker.hpp"
#include "foundation/save/local_data.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/views/mission_dialog.hpp"
#include "remote/account/firebase_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {
namespace {

constexpr int kChatChapter = 2;  // the first that has the chat

std::string Translate(std::string category, std::string key) {
    // A word that is not found becomes empty text, so the callers need no check of their own.
    return LanguageManager::GetWord(TextData{std::move(category), std::move(key)}).value_or("");
}

// Only a text message shows its payload; the others are replaced by a translated phrase. The
// switch has no default, so a new type needs its own case here.
std::string Summary(const ChatMessage& message) {
    switch (message.type) {
        case ChatMessType::Text: return message.payload;
        case ChatMessType::Sticker: return Translate("UI", "sticker");
        case ChatMessType::CollectHero:
        case ChatMessType::UpgradeHero:
        case ChatMessType::Beauty:
        case ChatMessType::SSRTech: return Translate("chat", "special item");
        case ChatMessType::SlotMachine: return Translate("chat", "slot win");
    }
}

}  // namespace

void BotMainMenuControl::OnCreate() {
    MainMission::OnGetRewardDoneChapter.Add(this, [this](int chapter) { OnGetRewardDoneChapter(chapter); });
    MainMenuControl::OnInitScene.Add(this, [this] { effectWorldParti->Play(); });
    ChatDialog::OnGetNewMess.Add(this, [this] { ShowDialogsLastMessage(); });
    PhotonChatManager::OnHaveGift.Add(this, [this](const std::string&) { giftChatBtn->SetActive(true); });
    // The rooms with unread messages, as the chat counts them.
    Dialog::ChatDialogI->notiControl.Watch(ChatDialog::parentNote, this, [this](int unread) {
        NoticeEffectManager::Instance->ShowCount(quickChatTextBg->node(), unread);
    });
    // The gift button goes out on the claim itself, not on the click that opens the chat, so it
    // stays while the gift is unclaimed.
    PlayerActions::OnPlayerAction.Add(this, [this](const PlayerAction& action) {
        if (action.kind == PlayerActionKind::claimChatGift) giftChatBtn->SetActive(false);
    });
}

void BotMainMenuControl::OnStart() {
    WireButtons();
    const TutorialDataManager& tutorials = *TutorialDataManager::Instance;
    // Each part of the bar appears with the tutorial that introduces it, so a player who has
    // passed them finds the bar complete on entering the city.
    SetupBotBar(tutorials.CheckTut(TutorialData::buildFirstFactory));
    SetMission(tutorials.CheckTut(TutorialData::upgradeFactory));
    ActiveWorldMap(tutorials.CheckTut(TutorialData::changeHeroTeam));
    // The wait for the network runs beside the rest, so the bar is usable without a connection and
    // just lacks its chat line.
    Start(ShowChatIE());
}

void BotMainMenuControl::WireButtons() {
    quickChatTextBg->onClick.Add(this, [] { Dialog::Instance->OpenChatDialog(); });
    giftChatBtn->onClick.Add(this, [] {
        // The room is asked for when the dialog is set up, not when the click is wired, so it is
        // the one current at that time.
        Dialog::Instance->OpenChatDialog(
            [] { Dialog::ChatDialogI->SelectSubChannel(std::string(PhotonChatManager::NotificationRoom())); });
    });
    // The event in OnCreate announces gifts that arrive from then on; one that was already waiting
    // is found here.
    giftChatBtn->SetActive(ChatDataManager::Instance->hasGift);
    // Read once here for messages that were unread before the bar began to watch the count.
    NoticeEffectManager::Instance->ShowCount(quickChatTextBg->node(),
                                             Dialog::ChatDialogI->notiControl.GetChildValue(ChatDialog::parentNote));
    worldMapBtn->onClick.Add(this, [] { LoadSceneManager::LoadScene(SceneName::WorldMap, true); });
    missionBtn->onClick.Add(this, MissionDialog::OpenOnMainTab);
}

void BotMainMenuControl::SetupBotBar(bool isShow) { bot->SetActive(isShow); }

void BotMainMenuControl::SetMission(bool isShow) { missionBtn->SetActive(isShow); }

void BotMainMenuControl::ActiveWorldMap(bool isActive) {
    // Before its tutorial the map button stays in view but cannot be pressed, unlike the mission
    // button, which is hidden altogether.
    worldMapBtn->SetInteractable(isActive);
    effectWorldParti->SetActive(isActive);
}

void BotMainMenuControl::OnGetRewardDoneChapter(int order) {
    // The reward of a chapter opens the next one: order 1 gives 2, the first chapter with the
    // chat.
    if (order + 1 == kChatChapter) ShowChat();
}

Task BotMainMenuControl::ShowChatIE() {
    co_await Until([] { return InternetChecker::isAvailableNw; });
    // The chapter is read after the wait, so progress made while offline counts. If the reward
    // event has shown the chat meanwhile, showing it again does no more than refresh the line.
    if (MissionDataManager::Instance->mainData.currentMainMissionChapter >= kChatChapter) ShowChat();
}

// The chat keeps the last line for the whole run, so a city entered again shows what was said meanwhile.
void BotMainMenuControl::ShowChat() {
    quickChatTextBg->SetActive(true);
    ChatDialog& chat = *Dialog::ChatDialogI;
    // A channel name means that the chat already has a last line, which must not be replaced by
    // the greeting below.
    if (!chat.lastChannelName.empty()) return ShowDialogsLastMessage();
    // With nothing said yet, the player's own name and the joining phrase stand in as a text
    // message of the world channel. A player who is not signed in goes by the local name and an
    // empty id.
    chat.UpdateCurrentMessage(
        PhotonChatManager::ShownName(
            {LocalDataManager::localUserName, FirebaseManager::IsSignedIn() ? FirebaseManager::auth->UserId() : ""}),
        Translate("general", "join chat"), ChatData::kWorldChannel, ChatMessType::Text);
}

void BotMainMenuControl::ShowDialogsLastMessage() {
    const ChatDialog& chat = *Dialog::ChatDialogI;
    // Carries just the two fields that Summary reads.
    const ChatMessage message{.type = chat.lastMessageType, .payload = chat.lastMessageContent};
    // Name and message are escaped separately, so a tag typed by a player shows as plain
    // characters and cannot upset the colour tag around the name.
    std::string line =
        fmt::format("<color=#FFED99>{}:</color> {}", Text::Escape(chat.lastSenderName), Text::Escape(Summary(message)));
    // The bar has room for a single line, so a message typed as "hi" and "there" on two lines
    // shows as "hi there".
    std::ranges::replace(line, '\n', ' ');
    quickChatText->SetText(line);
}

}  // namespace wk
