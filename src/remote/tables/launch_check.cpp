/*
 * Decides at launch whether the game may be played, must be updated or is under maintenance, and
 * sets `userPath`, the root that later record paths start from. Maintenance is checked first and
 * ends the check, leaving the version fields untouched.
 */
#include "engine/platform/device.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/text/status_line.hpp"
#include "foundation/util/master.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/sync/patient_calls.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/video/video_player_manager.hpp"

namespace wk {

TaskOf<LaunchCheck> PullSourceManager::CheckMaintainAndUpgrade() {
    VideoPlayerManager::Instance->SetInforText(StatusLine("Checking version"));
    co_await PullMaintainDetail();
    if (isMaintain) {
        userPath = devUserPath;
        co_return LaunchCheck::Maintain;
    }

    co_await PullVersionGameDetail();
    // Above zero the build is ahead of the announced version and uses the development root; zero
    // plays on the normal root; below zero asks for an update.
    const int order = Master::CheckVer(Device::AppVersion(), verGame);
    GameController::isTestGame = order > 0;
    DebugManager::Log(GameController::isTestGame ? "is Test: True" : "is Test: False");
    userPath = GameController::isTestGame ? devUserPath : normalUserPath;
    co_return order < 0 ? LaunchCheck::Update : LaunchCheck::Play;
}

// One try is enough: the watch that follows sign-in catches a maintenance that was missed here.
Task PullSourceManager::PullMaintainDetail() {
    const auto node = co_await FirebaseManager::reference->Get("Maintain");
    if (!node) co_return;
    // An answer without these keys clears both values, while a failed read keeps them.
    isMaintain = node->Child("isActive").Bool().value_or(false);
    urlMaintain = node->Child("url").Text().value_or("");
}

// The announced version picks the root of the player's record, so it is never guessed.
Task PullSourceManager::PullVersionGameDetail() {
    // The pause is the loop's step, so `continue` waits too. Unlike ReadPatiently(), this also
    // repeats after a refusal, and launch waits here until a valid version arrives.
    for (;; co_await RealSeconds(kRetrySeconds)) {
        const auto node = co_await FirebaseManager::reference->Get("Version");
        const std::string announced = node ? node->Child("ver android").Text().value_or("") : "";
        if (!Master::IsVersion(announced)) continue;
        verGame = announced;
        linkStore = node->Child("link android").Text().value_or("");
        diamondUpdateVer = node->Child("diamond update ver").Int().value_or(0);
        co_return;
    }
}

}  // namespace wk
