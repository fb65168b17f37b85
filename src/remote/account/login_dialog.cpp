/*
 * Runs the account dialog. Opening it picks the guest or the linked page, and its buttons lead to
 * linking, saving, logging out or deleting. Linking is a task that waits for the sign-in sheet,
 * then for the host, and ends in the reward dialog or a failure message. A static flag marks the
 * link reward as owed from the moment linking succeeds, so whichever caller grants it first is the
 * one that pays.
 */
#include "remote/account/login_dialog.hpp"

#include <fmt/format.h>

#include "foundation/app/debug_manager.hpp"
#include "foundation/audio/music_global.hpp"
#include "remote/account/account_messages.hpp"
#include "remote/account/firebase_manager.hpp"
#include "ui/data/card_package.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/rewards/reward_view_dialog.hpp"

namespace wk {
namespace {

constexpr std::string_view kClick = "01_ClickNext";

}  // namespace

void Dialog::OpenLoginDialog(bool ableLogout, Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    const auto setup = [this, ableLogout] {
        InteractBlurBg(false);
        LoginDialogI->SetupDialog(ableLogout);
        LoginDialogI->rewards->SetOnAllAvailableEffect(false);
    };
    // Mirrors setup: the background takes input again and the reward effects stop. It runs before
    // the caller's own close action.
    const auto close = [this] {
        InteractBlurBg(true);
        LoginDialogI->rewards->SetOffAllEffect();
    };
    OpenDialog({LoginDialogI, Both(setup, std::move(onSetupDialog)), Both(close, std::move(onCloseDialog))});
}

void LoginDialog::OnCreate() {
    // The sheet opens while the argument is being evaluated, so LinkIE receives an answer that is
    // already on its way.
    linkFbBtn->onClick.Add(this, [this] { Start(LinkIE(FirebaseManager::InitAndSignInFacebook())); });
    linkAppleBtn->onClick.Add(this, [this] { Start(LinkIE(FirebaseManager::SigninWithApple())); });
    guestLogoutBtn->onClick.Add(this,
                                [] { ConfirmDeletion([] { FirebaseManager::Instance->AbandonGuestAccount(); }); });
    refreshDataBtn->onClick.Add(this, [] { ConfirmDeletion([] { FirebaseManager::Instance->ResetGameData(); }); });
    saveDataBtn->onClick.Add(this, [] {
        PlaySound(kClick);
        FirebaseManager::Instance->SaveDataImmediately([] { NoticeText::Instance->ShowFlashText("login", "saved"); });
    });
    nonGuestLogoutBtn->onClick.Add(this, [] {
        PlaySound(kClick);
        FirebaseManager::Instance->LogOut();
    });
}

void LoginDialog::SetupDialog(bool ableLogout) {
    UpdateBtnPanel(ableLogout);
    idText->SetLiteral("ID " + FirebaseManager::DefaultName());
    // The cards are laid out once, the first time a guest opens the dialog. A linked account skips
    // this, as the page that holds them is hidden.
    if (isSetupReward || !FirebaseManager::auth->IsAnonymous()) return;
    rewards->SetupRewards(CardPackage::GetTotalCardsInPackage(kLinkPackage), false, false);
    isSetupReward = true;
}

void LoginDialog::UpdateBtnPanel(bool ableLogout) {
    const bool isGuest = FirebaseManager::auth->IsAnonymous();
    // Exactly one page is active. Both log-out buttons take the same flag below, and the hidden
    // page keeps its own out of sight.
    guestModePanel->SetActive(isGuest);
    nonGuestModePanel->SetActive(!isGuest);
    guestLogoutBtn->SetActive(ableLogout);
    nonGuestLogoutBtn->SetActive(ableLogout);
}

void LoginDialog::InteractBtn(bool isInteractive) {
    for (const auto& button : {linkFbBtn, linkAppleBtn, guestLogoutBtn, saveDataBtn, refreshDataBtn, nonGuestLogoutBtn})
        button->SetInteractable(isInteractive);
}

// The buttons stay off from here until the answer has been dealt with, so a second link cannot be
// started meanwhile. A closed sheet gives an empty answer, which skips straight to turning them on
// again.
Task LoginDialog::LinkIE(SignInDialog::Answer asked) {
    InteractBtn(false);
    if (const std::optional<Credential> credential = co_await asked) {
        const auto link = co_await FirebaseManager::LinkAccWithAnonymity(*credential);
        DebugManager::Log(fmt::format("is link {} success: {}", credential->provider == "apple" ? "apple" : "fb",
                                      link ? "True" : "False"));
        // The game may have headed back to the login scene while the host was answering. Then
        // neither the reward nor the failure dialog may open over it.
        if (FirebaseManager::Instance->IsPlaying()) link ? LinkSuccessfully() : LinkFail();
    }
    InteractBtn(true);
}

// The reward is granted as its dialog closes, whichever way that happens.
void LoginDialog::LinkSuccessfully() {
    const SignIn& account = *FirebaseManager::auth;
    DebugManager::Log(
        fmt::format("provide id: {}-anonymous: {}", account.ProviderId(), account.IsAnonymous() ? "True" : "False"));
    Dialog::Instance->CloseAllCurrentDialogs();
    // Set before the dialog opens, because the close action below pays only while this is true.
    isLinkRewardWaiting = true;
    Dialog::Instance->OpenRewardViewDialog(
        CardPackage::GetTotalCardsInPackage(kLinkPackage), {{{"login", "login title"}, {"login", "link successfully"}}},
        [] {
            KitButton& claim = *Dialog::RewardViewDialogI->normalBtn;
            claim.SetActive(true);
            claim.onClick.Set(&claim, [] { Dialog::Instance->OnClickCloseDialog(); });
        },
        [] { GrantWaitingLinkReward(); });
    FirebaseManager::Instance->SaveDataImmediately();
}

void LoginDialog::GrantWaitingLinkReward() {
    // Reads and clears the flag in one step. If the reward is paid early, the dialog's later close
    // finds false and pays nothing.
    if (std::exchange(isLinkRewardWaiting, false)) Dialog::RewardViewDialogI->rewardsView->ClaimAllReward(1);
}

void LoginDialog::LinkFail() {
    Dialog::Instance->OpenNormalSmallDialog([] {
        NormalSmallDialog& fail = *Dialog::NormalSmallDialogI;
        SetupLinkFail(fail);
        fail.btn[NormalSmallDialog::kMain]->onClick.Set(&fail, [] { Dialog::Instance->OnClickCloseDialog(); });
    });
}

// Both deleting actions pass through here. The action is copied into the click handler, which
// outlives this call, and runs only from the main button, so closing the warning in another way
// deletes nothing.
void LoginDialog::ConfirmDeletion(Action onConfirm) {
    Dialog::Instance->OpenNormalSmallDialog([onConfirm] {
        NormalSmallDialog& warning = *Dialog::NormalSmallDialogI;
        SetupWarningDeleteData(warning);
        warning.btn[NormalSmallDialog::kMain]->onClick.Set(&warning, [onConfirm] {
            PlaySound(kClick);
            onConfirm();
        });
    });
}

}  // namespace wk
