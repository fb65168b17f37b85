#include "remote/account/firebase_manager.hpp"

#include <fmt/format.h>

#include "chat/connection/photon_chat_manager.hpp"
#include "engine/platform/device.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/save/local_data.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/text/status_line.hpp"
#include "remote/login/login_display_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "services/services.hpp"
#include "story/video/video_player_manager.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk {
namespace {

constexpr std::size_t kShortIdLength = 8;
constexpr double kLogOutPatienceSeconds = 5;

void ShowSaving() {
    VideoPlayerManager::Instance->ActiveLoadPanel();
    VideoPlayerManager::Instance->SetInforText(StatusLine("Saving..."));
}

}  // namespace

std::string FirebaseManager::ShortId(std::string_view id) { return std::string(id.substr(0, kShortIdLength)); }

bool FirebaseManager::HasStrandedGame() {
    const std::string& owner = LocalDataManager::localUserId;
    return owner != LocalData::kUnknown && owner != auth->UserId();
}

void FirebaseManager::OnCreate() {
    GameController::OnResetLocalGame.Add(this, [this] { StopAutoSyncData(); });
    // Saves come every few seconds at most while a push is under way, so a few each is all the room they need.
    constexpr std::size_t kSavesAwaiting = 4;
    awaitingPush.reserve(kSavesAwaiting);
    pushing.reserve(kSavesAwaiting);
}

void FirebaseManager::OnDestroy() {
    auth = nullptr;
    reference = nullptr;
}

void FirebaseManager::InitFirebase() {
    LoadSceneManager::SetBg();
    auth = &Services::Get().signIn;
    reference = &Services::Get().database;
    fmt::print(stderr, "has user: {}\n", auth->IsSignedIn() ? "True " + auth->UserId() : "False");
    LoadSceneManager::LoadScene(SceneName::LoginScene, false);
}

void FirebaseManager::SignOutFirebase(bool isDisChat) {
    if (isDisChat) PhotonChatManager::DisconnectChat();
    StopSaving();
    reference->Unwatch(this, watchedDevicePath);
    auth->SignOut();
    PullSourceManager::isPullUserData = false;
}

void FirebaseManager::BeginPlaying() {
    isPlaying = true;
    watchedDevicePath = PullSourceManager::DevicePath();
    reference->Watch(this, watchedDevicePath, [this](const auto& report) { OnDeviceIDChange(report); });
    reference->Watch(this, "Maintain/isActive", [this](const auto& report) { OnMaintain(report); });
    AutoSyncData();
}

void FirebaseManager::OnDeviceIDChange(const Result<Snapshot>& report) {
    if (!report) DebugManager::LogError(report.ErrorText());
    if (!IsSignedIn()) DebugManager::Log(auth ? "current user null" : "auth null");
    if (report && !report->Exists()) DebugManager::Log("snapshot null");
    if (report.Error() == ServiceError::Unauthorized) return OnSessionLost();
    if (!report || !report->Exists() || report->Text() == Device::Id()) return;
    DebugManager::Log("Device id has changed");
    ReturnToLogin([this] { DropGameAndSignOut(); });
}

void FirebaseManager::OnMaintain(const Result<Snapshot>& report) {
    if (!report) return DebugManager::LogError(report.ErrorText());
    if (!report->Bool().value_or(false) || PullSourceManager::isDev) return;
    const bool wasKnown = std::exchange(PullSourceManager::isMaintain, true);
    if (isPlaying)
        ReturnToLogin(ShelveGame);
    else if (!wasKnown && LoginDisplayManager::Instance && !LoadSceneManager::isLoading)
        LoginDisplayManager::Instance->SetupLoginPanel();
}

// The host no longer knows this session. The game stays on the device, for whoever signs in next.
void FirebaseManager::OnSessionLost() {
    ReturnToLogin([this] {
        ShelveGame();
        SignOutFirebase(true);
    });
}

void FirebaseManager::LogOut() { Restart(logOut, LogOutIE()); }

Task FirebaseManager::LogOutIE() {
    ShowSaving();
    const double deadline = Time::Real() + kLogOutPatienceSeconds;
    const Future<bool> pushed;
    while (MayPush() && !pushed.IsReady() && Time::Real() < deadline) {
        SaveData([pushed] { pushed.Resolve(true); });
        const double retryAt = std::min(Time::Real() + 1, deadline);
        co_await Until([&] { return pushed.IsReady() || Time::Real() >= retryAt; });
    }
    // What the host did not get waits here for the player's return.
    if (pushed.IsReady() || LoginDisplayManager::isUseTestLogin)
        ReturnToLogin([this] { DropGameAndSignOut(); });
    else
        OnSessionLost();
}

void FirebaseManager::AbandonGuestAccount() {
    PullSourceManager::PushUnavailableAccount(auth->UserId());
    ReturnToLogin([this] { DropGameAndSignOut(); });
}

void FirebaseManager::ResetGameData() {
    // Should this write fail, the first save of the new game makes up for it.
    PullSourceManager::PushDefaultUserData();
    ReturnToLogin([] {
        LocalDataManager::Instance->SetDefaultLocalData(auth->UserId(), DefaultName());
        GameController::ResetLocalDataAndState();
    });
}

// The records change only in `onSceneLeft`, when nothing shows them any more. The first reason to leave stands.
void FirebaseManager::ReturnToLogin(Action onSceneLeft) {
    if (!isPlaying) return;
    StopSaving();
    logOut.Stop();
    reference->Unwatch(this, watchedDevicePath);
    Start(ReturnToLoginIE(std::move(onSceneLeft)));
}

Task FirebaseManager::ReturnToLoginIE(Action onSceneLeft) {
    // What is on offer is paid out first. That may start a change of scene, during which ours would be ignored.
    do {
        co_await Until([] { return !LoadSceneManager::isLoading; });
        Dialog::Instance->CloseAllCurrentDialogs();
        GetCardPanel::Instance->TakeAllCards();
    } while (LoadSceneManager::isLoading);
    LoadSceneManager::LoadScene(SceneName::LoginScene, true, std::move(onSceneLeft));
}

// Saves the game and stops its clocks, so that the next sign-in takes it up as a launch would.
void FirebaseManager::ShelveGame() {
    SaveOnDevice();
    GameController::ResetGameStage();
    GameController::OnResetLocalGame();
}

void FirebaseManager::DropGameAndSignOut() {
    GameController::DeleteLocalDataAndState();
    SignOutFirebase(true);
}

}  // namespace wk
