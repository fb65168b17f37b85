/*
 * Lets the player highlight one avatar and confirm it. A click only moves currentId and the
 * highlight; the saved avatar changes when the confirm button runs ChangeUserAva. The choice
 * starts from the saved avatar once the user data is ready.
 */
#include "chat/profile/change_user_ava_dialog.hpp"

#include <algorithm>

#include "chat/profile/change_user_ava.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "foundation/audio/music_global.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {
namespace {

constexpr Vec2 kHighlightGrow{20, 20};

}  // namespace

// The highlighted avatar stays as last chosen, confirmed or not.
void Dialog::OpenChangeUserAvaDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    OpenDialog({ChangeUserAvaDialogI, std::move(onSetupDialog), std::move(onCloseDialog)});
}

void ChangeUserAvaDialog::OnCreate() {
    PullSourceManager::AfterUserDataReady.Add(this, [this] {
        // Clamped because the number indexes avaBtn, and a saved one may lie outside the avatars
        // the game has.
        OnClickAvaBtn(std::clamp(UserAssetManager::Instance->data.avaId, 0, LoadSource::AvaCount - 1));
    });
    for (int avaId = 0; avaId < LoadSource::AvaCount; ++avaId)
        avaBtn[static_cast<std::size_t>(avaId)]->onClick.Set(this, [this, avaId] {
            // The sound belongs to the click and not to OnClickAvaBtn, which also runs without one
            // during setup.
            PlaySound("01_ClickNext");
            OnClickAvaBtn(avaId);
        });
    changeAvaBtn->onClick.Set(this, [this] { OnClickChangeAvaBtn(); });
}

// The highlight needs the notice effects, which are made after the dialogs.
void ChangeUserAvaDialog::OnStart() { OnClickAvaBtn(currentId); }

void ChangeUserAvaDialog::OnClickAvaBtn(int avaId) {
    // Too early to draw, so the choice is only remembered; OnStart repeats the call with it.
    if (!NoticeEffectManager::Instance) {
        currentId = avaId;
        return;
    }
    NoticeEffectManager& notices = *NoticeEffectManager::Instance;
    // The old highlight goes before currentId moves, since that number is the only record of which
    // button has it.
    notices.SetOffHighlight(avaBtn[static_cast<std::size_t>(currentId)]->node());
    currentId = avaId;
    notices.SetHighlight(avaBtn[static_cast<std::size_t>(currentId)]->node(), kHighlightGrow, false, false);
}

void ChangeUserAvaDialog::OnClickChangeAvaBtn() {
    PlaySound("01_ClickNext");
    Execute(ChangeUserAva{currentId});
    Dialog::Instance->OnClickCloseDialog();
}

}  // namespace wk
