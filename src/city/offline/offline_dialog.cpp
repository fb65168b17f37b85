/*
 * Opens the welcome-back dialog with a sound, a saying, a tip and both reward boxes highlighted.
 */
#include "city/offline/offline_dialog.hpp"

#include "foundation/audio/music_global.hpp"
#include "foundation/text/language_manager.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/rewards/reward_obj.hpp"

namespace wk {

void Dialog::OpenOffRewardDialog(Action onSetupDialog, Action onCloseDialog) {
    PlaySound("13_WelcomeBack");
    OfflineDialogI->SetQuoteText();
    OfflineDialogI->SetEffectReward(true);
    // The highlights are switched on at each opening, so their switching off is joined to the
    // caller's own close action and does not depend on which button closed the dialog.
    OpenDialog({OfflineDialogI, onSetupDialog, Both([] { OfflineDialogI->SetEffectReward(false); }, onCloseDialog)});
}

void OfflineDialog::SetQuoteText() const {
    LanguageManager::SetQouteText(*qouteText);
    LanguageManager::SetTipText(*tipText);
}

void OfflineDialog::SetEffectReward(bool isOn) const {
    for (const Ref<RewardObj>& box : {reward, x10Reward}) {
        if (isOn)
            NoticeEffectManager::Instance->SetHighlight2(box->node());
        else
            NoticeEffectManager::Instance->SetOffHighlight2(box->node());
    }
}

}  // namespace wk
