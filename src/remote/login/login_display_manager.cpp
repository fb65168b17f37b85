/*
 * Leads the player from the login scene into the game. CheckIE picks the first stop: an update or
 * maintenance notice, the account already signed in, the buttons, or an automatic guest. Every
 * sign-in but the test one passes through EnterIE, which asks about a kept game, pulls tables and
 * record, and settles which device holds the account. Failures lead back to the buttons, success
 * to DoneLogin and the next scene. The running coroutine is held in road, and a click on a sign-in
 * button puts another in its place.
 */
#include "remote/login/login_display_manager.hpp"

#include <fmt/format.h>

#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/notifications/mobile_notification_manager.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/text/status_line.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/account/sign_in_dialog.hpp"
#include "remote/login/login_messages.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/video/video_player_manager.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "worldmap/players/player_profile_manager.hpp"

namespace wk {
namespace {

SignIn& Auth() { return *FirebaseManager::auth; }

TaskOf<Result<>> PullOwnRecord() {
    // Outside developer mode the real record is read. The flag is the one that TestSignInIE takes
    // from its "Real user" toggle.
    return PullSourceManager::SyncDownUserData(Auth().UserId(), !PullSourceManager::isDev);
}

// A message with one button. Once it has closed, tells whether that button did it.
Future<bool> ShowMessage(void (*setup)(NormalSmallDialog&), Action onClose = {}) {
    const Future<bool> answer;
    // The callbacks can outlive this function, so they share the flag on the heap. It starts as
    // false and the button sets it before closing, so the close callback finds true only after a
    // press.
    const auto isPressed = std::make_shared<bool>();
    // The load panel goes down before the message opens; a road that carries on afterwards puts it
    // back through ShowStatus.
    VideoPlayerManager::Instance->DeactiveLoadPanel();
    Dialog::Instance->OpenNormalSmallDialog(
        [setup, isPressed] {
            NormalSmallDialog& dialog = *Dialog::NormalSmallDialogI;
            setup(dialog);
            dialog.btn[NormalSmallDialog::kMain]->onClick.Set(&dialog, [isPressed] {
                *isPressed = true;
                Dialog::Instance->OnClickCloseDialog();
            });
        },
        [answer, isPressed, onClose] {
            answer.Resolve(*isPressed);
            Call(onClose);
        });
    return answer;
}

}  // namespace

void LoginDisplayManager::OnCreate() {
    // CheckIE signs in a guest unasked only while this count is 1, that is on the first visit to
    // the scene.
    ++GameController::timesAtLoginScene;
    // The flag is static and outlives the scene, so what an earlier visit left is cleared here.
    isUseTestLogin = false;
    testLoginPanel->SetActive(PullSourceManager::isDev);
    loginTestBtn->onClick.Add(this, [this] { Restart(road, TestSignInIE()); });
    fbLoginBtn->onClick.Add(this, [this] { OnClickFbBtn(); });
    appleLoginBtn->onClick.Add(this, [this] { OnClickAppleBtn(); });
    guestLoginBtn->onClick.Add(this, [this] { OnClickGuestBtn(); });
    updateGameBtn->onClick.Add(this, [] { Device::OpenUrl(PullSourceManager::linkStore); });
}

void LoginDisplayManager::SetupLoginPanel() {
    // The old road is stopped before its dialogs are closed. Otherwise closing a message would
    // resolve its answer, and the old road would walk on beside the new one.
    road.Stop();
    Dialog::Instance->CloseAllCurrentDialogs();
    updatePanel->SetActive(false);
    ShowStatus("");
    road = Start(CheckIE());
}

// The first match wins. A stranded game is tested before the visit count, so even on visit 1 its
// player gets the buttons and not an automatic guest account. A developer passes both notices and
// goes on to the sign-in tests.
Task LoginDisplayManager::CheckIE() {
    const LaunchCheck check = co_await PullSourceManager::CheckMaintainAndUpgrade();
    if (check == LaunchCheck::Update && !PullSourceManager::isDev)
        ActionOnHaveUpdateVer();
    else if (check == LaunchCheck::Maintain && !PullSourceManager::isDev)
        ActionOnHaveMaintainGame();
    else if (Auth().IsSignedIn())
        co_await EnterIE();
    else if (FirebaseManager::HasStrandedGame())
        ShowChoices("town kept");
    else if (GameController::timesAtLoginScene == 1)
        co_await GuestSignInIE();
    else
        ShowChoices("");
}

void LoginDisplayManager::ActionOnHaveUpdateVer() {
    ShowStatus("Update new ver");
    VideoPlayerManager::Instance->DeactiveLoadPanel();
    updatePanel->SetActive(true);
    updateText->SetText("login", "notice update", {std::to_string(PullSourceManager::diamondUpdateVer)});
}

void LoginDisplayManager::ActionOnHaveMaintainGame() {
    ShowStatus("Maintain");
    // The page and the quit hang on closing, not on the button, so the answer that ShowMessage
    // returns is of no use here.
    ShowMessage(SetupMaintain, [] {
        Device::OpenUrl(PullSourceManager::urlMaintain);
        Application::Quit();
    });
}

// Where a road ends without a game. The buttons are enabled again whatever state it left them in,
// as CredentialSignInIE turns them off while it waits.
void LoginDisplayManager::ShowChoices(std::string_view notice) {
    VideoPlayerManager::Instance->DeactiveLoadPanel();
    loginPanel->SetActive(true);
    noticePanel->SetActive(!notice.empty());
    if (!notice.empty()) noticeText->SetText("login", std::string(notice));
    InteractiveAllLoginBtns(true);
}

// Whatever went wrong, the local game is as it was.
void LoginDisplayManager::ShowFailure(ServiceError error) {
    // A failed test login must not leave the flag up for the ordinary sign-in that may follow.
    isUseTestLogin = false;
    PullSourceManager::isPullUserData = false;  // the next choice may be another account
    // Only Unauthorized ends the session. After any other error the account stays signed in, and
    // starting over leads past the launch check straight to EnterIE.
    if (error != ServiceError::Unauthorized) return ShowChoices("record fail");
    FirebaseManager::Instance->SignOutFirebase(true);
    // The stranded game is looked for after the sign-out, so the notice fits the state that the
    // sign-out leaves.
    ShowChoices(FirebaseManager::HasStrandedGame() ? "town kept" : "session ended");
}

void LoginDisplayManager::ShowStatus(std::string_view status) {
    loginPanel->SetActive(false);
    VideoPlayerManager::Instance->ActiveLoadPanel();
    VideoPlayerManager::Instance->SetInforText(StatusLine(status));
}

void LoginDisplayManager::InteractiveAllLoginBtns(bool isInteractive) {
    for (const auto& button : {fbLoginBtn, appleLoginBtn, guestLoginBtn}) button->SetInteractable(isInteractive);
}

void LoginDisplayManager::OnClickFbBtn() {
    // The provider is asked at once, since the argument is evaluated before Restart runs; the new
    // road only waits for the answer.
    Restart(road, CredentialSignInIE(FirebaseManager::InitAndSignInFacebook()));
}
void LoginDisplayManager::OnClickAppleBtn() { Restart(road, CredentialSignInIE(FirebaseManager::SigninWithApple())); }
void LoginDisplayManager::OnClickGuestBtn() { Restart(road, GuestSignInIE()); }

Task LoginDisplayManager::CredentialSignInIE(Future<std::optional<Credential>> asked) {
    InteractiveAllLoginBtns(false);
    const std::optional<Credential> credential = co_await asked;
    // Coming back without a credential is not reported as a failure. The panel was not hidden yet,
    // so it is enough to wake the buttons.
    if (!credential) co_return InteractiveAllLoginBtns(true);
    ShowStatus("Login");
    const auto result = co_await FirebaseManager::SignInFireBase(*credential);
    if (!result) co_return ShowChoices(SignInDialog::FailureWord(*result.Error()));
    co_await EnterIE();
}

Task LoginDisplayManager::GuestSignInIE() {
    ShowStatus("Guess mode");
    const auto result = co_await FirebaseManager::AnonymousSignIn();
    if (!result) co_return ShowChoices(SignInDialog::FailureWord(*result.Error()));
    co_await EnterIE();
}

// Goes around EnterIE, so there is neither a question about a kept game nor a device check. Each
// step runs only if the one before it succeeded, and the error shown is therefore the first.
Task LoginDisplayManager::TestSignInIE() {
    isUseTestLogin = true;
    ShowStatus("Test mode");
    Result<> result = co_await FirebaseManager::AnonymousSignIn();
    if (result) result = co_await PullSourceManager::PullCommonData();
    if (result) result = co_await PullSourceManager::SyncDownUserData(inputFieldId->Value(), isRealUserToggle->IsOn());
    result ? EventOnCheckDeviceIdDone() : ShowFailure(*result.Error());
}

Task LoginDisplayManager::EnterIE() {
    if (!co_await MayReplaceKeptGameIE()) {
        // Without the sign-out, the next start would find the account signed in and come straight
        // back to the same question.
        FirebaseManager::Instance->SignOutFirebase(true);
        co_return ShowChoices("town kept");
    }
    const auto result = co_await PrepareGameIE();
    result ? EventOnCheckDeviceIdDone() : ShowFailure(*result.Error());
}

// A guest is not asked: to decline is to sign out, and a guest could never come back.
TaskOf<bool> LoginDisplayManager::MayReplaceKeptGameIE() {
    if (!FirebaseManager::HasStrandedGame() || Auth().IsAnonymous()) co_return true;
    // An account without a record of its own has nothing to put in the kept game's place, so there
    // is nothing to ask.
    if (!co_await PullSourceManager::HasOwnRecord()) co_return true;
    // Only the button means yes here; any other way of closing the message keeps the town.
    const bool isConfirmed = co_await ShowMessage(SetupReplaceKeptGame);
    ShowStatus("Login");
    co_return isConfirmed;
}

TaskOf<Result<>> LoginDisplayManager::PrepareGameIE() {
    Result<> result = co_await PullSourceManager::PullCommonData();
    // A local game that already carries this account's id is not pulled again. The device check
    // comes last, and may still pull when another device holds the account.
    if (result && LocalDataManager::localUserId != Auth().UserId()) result = co_await PullOwnRecord();
    if (result) result = co_await EventCheckDeviceId();
    co_return result;
}

// The answer has two layers: the call may fail, and a good answer may name no device. No device
// starts a new game, this device goes on at once, and another one leads to a message, a fresh pull
// and a claim for this device.
TaskOf<Result<>> LoginDisplayManager::EventCheckDeviceId() {
    ShowStatus("Check devide");
    const auto holder = co_await PullSourceManager::SyncDownLastUserDevice();
    if (!holder) co_return *holder.Error();
    if (!holder->has_value()) co_return co_await PullSourceManager::StartNewGame();
    DebugManager::Log(fmt::format("onl device id: {}| off id: {}", **holder, Device::Id()));
    if (*holder == Device::Id()) co_return {};

    co_await ShowMessage(SetupConflictLogin);  // any way of closing it means yes
    ShowStatus("Check devide");
    // The other device may have played on while the question stood.
    PullSourceManager::isPullUserData = false;
    // The device is claimed only after the pull has worked. Claimed earlier, a failed pull would
    // leave this device on record, and the next login would go on without fetching what the other
    // one had played.
    if (const auto pull = co_await PullOwnRecord(); !pull) co_return pull;
    co_return co_await PullSourceManager::SyncUpLastUserDevice();
}

void LoginDisplayManager::EventOnCheckDeviceIdDone() {
    ShowStatus("Login");
    FirebaseManager::Instance->BeginPlaying();
    // The name is restored on PullSourceManager and not awaited, so a slow answer does not hold up
    // DoneLogin.
    PullSourceManager::Instance->Start(PullSourceManager::RestoreOwnName());
    DoneLogin();
}

void LoginDisplayManager::DoneLogin() {
    LoadSceneManager::Instance->SetIdText(FirebaseManager::DefaultName());
    PullSourceManager::AfterUserDataReady();
    OnlEventsManager::Instance->RunAllEvents();
    PlayerProfileManager::Instance->InitListRecentUsers();
    GAManager::InitializeFirebaseAnalytics();
    // Called back by the reminder of a date turn, the player starts among the companions, once they have met them.
    using Notifications = MobileNotificationManagerAndroid;
    if (Notifications::loginByNotificationChannel == Notifications::beautyNotificationChannelName) {
        // Cleared at once, so that a later login is not taken for another answer to the same
        // reminder.
        Notifications::loginByNotificationChannel.clear();
        if (TutorialDataManager::Instance->CheckTut(TutorialData::introHeroRescue)) nextScene = SceneName::BeautyScene;
    }
    // The load panel covers the change of scene and goes down in the callback; a waiting reward is
    // shown only after that.
    LoadSceneManager::LoadScene(nextScene, true, [] {
        VideoPlayerManager::Instance->DeactiveLoadPanel();
        if (MobileNotificationManagerAndroid::HasRewardWaiting()) MobileNotificationManagerAndroid::ShowNotiReward();
    });
}

}  // namespace wk
