/*
 * Drives start-up as a chain: subscribe to events, ask for the time, then load the local records,
 * then start Firebase. Later focus changes switch syncing on and off, and each resume anchors the
 * clock again. Both resets build a default record and pass through StartOver.
 */
#include "foundation/app/game_controller.hpp"

#include "engine/platform/application.hpp"
#include "foundation/actions/player_action.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/save/local_data.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/text/status_line.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "remote/account/firebase_manager.hpp"
#include "story/video/video_player_manager.hpp"

namespace wk {
namespace {

constexpr int kFrameRate = 60;

LocalData NewGame() {
    LocalData data;
    data.SetupDefault();
    return data;
}

// The new records are stored and saved before the event is raised, so listeners of
// OnResetLocalGame already find the new game.
void StartOver(LocalData data) {
    LocalDataManager::Instance->SetAllLocalDatas(std::move(data));
    LocalDataManager::Instance->SaveLocalData();
    GameController::ResetGameStage();
    GameController::OnResetLocalGame();
}

}  // namespace

void GameController::DeleteLocalDataAndState() { StartOver(NewGame()); }

void GameController::ResetLocalDataAndState() {
    LocalData data = NewGame();
    // The default record replaces everything, so the account's id must be put back before it is
    // saved.
    data.userID = LocalDataManager::localUserId;
    StartOver(std::move(data));
}

void GameController::OnCreate() {
    PlayerActions::OnPlayerAction.Add(this, GAManager::CountAction);
    timesAtLoginScene = timesAtMainMenuScene = 0;
    isTestGame = false;
    Application::OnFocus.Add(this, [this](bool hasFocus) { OnFocus(hasFocus); });
    Application::OnPause.Add(this, [this](bool isPaused) {
        if (!isPaused) OnResume();
    });
}

void GameController::OnStart() {
    Application::SetTargetFrameRate(kFrameRate);
    VideoPlayerManager::Instance->ActiveLoadPanel();
    VideoPlayerManager::Instance->SetInforText(StatusLine("Checking server"));
    // The rest of the start-up waits in this callback, so neither records nor Firebase are touched
    // before the time request answers.
    WorldClockManager::Instance->InitStartTime([this] { OnServerTimeKnown(); });
}

void GameController::OnServerTimeKnown() {
    LocalDataManager::Instance->InitLocalData();
    FirebaseManager::Instance->InitFirebase();
}

void GameController::OnFocus(bool hasFocus) {
    if (hasFocus) return FirebaseManager::Instance->AutoSyncData();
    // Without a signed-in account, losing focus neither stops syncing nor saves.
    if (!FirebaseManager::IsSignedIn()) return;
    FirebaseManager::Instance->StopAutoSyncData();
    FirebaseManager::SaveOnDevice();
}

void GameController::OnResume() {
    // Until the clock has been set once there is no absence to work out, so only the background is
    // dealt with.
    if (!WorldClockManager::isInitTime) return LoadSceneManager::SetoffBg();
    WorldClockManager::Instance->InitStartTime([] {
        WorldClockManager::Instance->SetupBackToGame();
        LoadSceneManager::SetoffBg();
    });
}

}  // namespace wk
