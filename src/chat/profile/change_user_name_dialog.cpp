#include "chat/profile/change_user_name_dialog.hpp"

#include "chat/profile/change_user_name.hpp"
#include "chat/profile/user_profile_dialog.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "foundation/audio/music_global.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {

void Dialog::OpenChangeUserNameDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    const auto setup = [] { ChangeUserNameDialogI->SetupDialog(); };
    OpenDialog({ChangeUserNameDialogI, Both(setup, std::move(onSetupDialog)), std::move(onCloseDialog)});
}

void ChangeUserNameDialog::OnCreate() {
    diamondBtn->price->SetText(std::to_string(UserAssetManager::changeNameDiamond));
    freeBtn->onClick.Set(this, [this] { OnClickChange(); });
    diamondBtn->onClick.Set(this, [this] { OnClickChange(); });
    nameInputField->onSubmit.Add(this, [this](const std::string&) { OnClickChange(); });
}

void ChangeUserNameDialog::SetupDialog() {
    nameInputField->SetValue("");
    checkNameText->SetActive(false);
    UpdateChangeNameBtn();
    Lock(isChanging);
}

void ChangeUserNameDialog::UpdateChangeNameBtn() {
    const bool isFree = IsFreeRename();
    freeBtn->SetActive(isFree);
    diamondBtn->SetActive(!isFree);
    freeBtn->label->SetInserts({std::to_string(UserAssetManager::Instance->data.changeUserNameTimes)});
}

void ChangeUserNameDialog::Lock(bool isLocked) {
    freeBtn->SetInteractable(!isLocked);
    diamondBtn->SetInteractable(!isLocked);
    nameInputField->SetInteractable(!isLocked);
}

void ChangeUserNameDialog::ShowRefusal(const char* key) {
    checkNameText->SetActive(true);
    checkNameText->SetText("UI", key);
}

void ChangeUserNameDialog::OnClickChange() {
    if (isChanging) return;
    PlaySound("01_ClickNext");
    const ChangeUserName action{nameInputField->Value()};
    if (!IsValidUserName(action.name)) return ShowRefusal("invalid name");
    if (const Refusal refusal = Check(action)) return wk::ShowRefusal(refusal);
    checkNameText->SetActive(false);
    Start(ChangeNameIE(action.name));
}

// The read spares a write for a name that is plainly taken; the claim is what settles a race. A call that goes
// unanswered times out, and then the name counts as taken, so the dialog never stays locked.
Task ChangeUserNameDialog::ChangeNameIE(std::string name) {
    isChanging = true;
    Lock(true);
    const bool isFree = co_await PullSourceManager::CheckUniqueName(name);
    const bool isClaimed = isFree && co_await PullSourceManager::PushUserName(name);
    // The diamonds may have gone on something else meanwhile.
    const Refusal refusal = isClaimed ? Check(ChangeUserName{name}) : Refusal();
    const bool wasFree = IsFreeRename();
    const bool isChanged = isClaimed && !refusal && Execute(ChangeUserName{name});
    isChanging = false;
    Lock(false);
    if (isChanged) {
        if (!wasFree) MusicGlobal::Instance->PlayBuySound();
        if (Dialog::CheckOpeningDialog(*this)) Dialog::Instance->OnClickCloseDialog();
        co_return;
    }
    // A claim that timed out may have reached the host all the same, and a name held but unused stays taken.
    if (isFree) PullSourceManager::RemoveOldName(name);
    if (refusal)
        wk::ShowRefusal(refusal);
    else
        ShowRefusal("used name");
}

}  // namespace wk
