#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "foundation/app/internet_checker.hpp"
#include "foundation/save/local_data.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/account/login_dialog.hpp"
#include "remote/login/login_display_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr float kAutoSyncSeconds = 15;

}  // namespace

void FirebaseManager::SaveData(Action onDone) {
    LoadSceneManager::FreeRAM();
    if (!IsSignedIn()) return;
    SaveOnDevice();
    if (!MayPush()) return;
    awaitingPush.push_back(std::move(onDone));
    if (!push.IsRunning()) push = Start(PushIE());
}

void FirebaseManager::SaveDataImmediately(Action onDone) {
    SaveData(std::move(onDone));
    AutoSyncData();
}

void FirebaseManager::AutoSyncData() { Restart(autoSyncCorou, AutoSyncIE()); }

Task FirebaseManager::AutoSyncIE() {
    for (;;) {
        co_await RealSeconds(kAutoSyncSeconds);
        SaveData();
    }
}

// What an action asked to keep at once goes only to the device; the periodic save takes it to the host.
void FirebaseManager::OnLateUpdate() {
    if (LocalDataManager::TakeSaveWanted() && isPlaying) SaveOnDevice();
}

// While the game is played the file is written on the save's own thread, as a write and its sync cost more than a
// frame can spare. A pause or the end of the run may be the last moment the game has, so they wait for it.
void FirebaseManager::SaveOnDevice() {
    const bool isLeaving = !Application::HasFocus();
    // Before the save gathers the records, so that what it starts is carried along.
    if (isLeaving) LoginDialog::GrantWaitingLinkReward();
    LocalDataManager::OnBeforeSaveLocalData();
    LocalDataManager::Instance->SaveLocalDataInBackground();
    if (isLeaving) LocalDataManager::FinishSaving();
    Preferences::Flush();
}

// Maintenance ends play, so nothing is pushed during it, except by a developer.
bool FirebaseManager::MayPush() const {
    return isPlaying && InternetChecker::isAvailableNw && !LoginDisplayManager::isUseTestLogin;
}

// One push at a time; the saves made meanwhile share the next.
Task FirebaseManager::PushIE() {
    while (!awaitingPush.empty()) {
        pushing.clear();
        std::swap(pushing, awaitingPush);
        if (!co_await PushOnceIE()) continue;
        for (const Action& onDone : pushing) Call(onDone);
    }
}

TaskOf<bool> FirebaseManager::PushOnceIE() {
    const auto holder = co_await PullSourceManager::SyncDownLastUserDevice();
    if (holder.Error() == ServiceError::Unauthorized) OnSessionLost();
    if (!holder) co_return false;
    // The record has been deleted. Signing in starts the new game, with no scene running on the old one.
    if (!holder->has_value()) ReturnToLogin(ShelveGame);
    if (*holder != Device::Id()) co_return false;
    if (!co_await PullSourceManager::PushAllUserData()) co_return false;
    // On a full disk the next launch would trust the old file, and push it over this.
    BinaryDataManager<LocalData>::DeleteIfOutdated();
    co_return true;
}

void FirebaseManager::StopSaving() {
    isPlaying = false;
    StopAutoSyncData();
    push.Stop();
    awaitingPush.clear();
}

}  // namespace wk
