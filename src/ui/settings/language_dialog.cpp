/*
 * Handles the choice of a language by its position in listLanguage, which also numbers the
 * buttons. A click passes the position to CultureSetting; the highlight moves separately, when
 * LanguageManager reports a change.
 */
#include "ui/settings/language_dialog.hpp"

#include <algorithm>

#include "foundation/audio/music_global.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/text/culture_setting.hpp"
#include "foundation/text/language_manager.hpp"

namespace wk {

void Dialog::OpenLanguageDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    OpenDialog({LanguageDialogI, std::move(onSetupDialog), std::move(onCloseDialog)});
}

void LanguageDialog::OnCreate() {
    for (int order = 0; order < std::ssize(languageBtns); ++order)
        languageBtns[order]->onClick.Add(this, [order] { Choose(order); });
    LanguageManager::OnChangeLanguage.Add(this, [this] { HighlightSavedLanguage(); });
}

bool LanguageDialog::IsAvailable(int order) {
    return std::ranges::count(LanguageManager::listAvailableLanguage, order) > 0;
}

void LanguageDialog::Choose(int order) {
    if (!IsAvailable(order)) return;  // not offered: its button is hidden
    PlaySound("01_ClickNext");
    CultureSetting::SelectLanguage(order);
}

void LanguageDialog::HighlightSavedLanguage() {
    const auto& names = LanguageManager::listLanguage;
    // The saved name has to be in the list: a missing one yields the list's size, for which at()
    // throws.
    SetHighLightLanguageBtn(static_cast<int>(std::ranges::find(names, PlayerPrefsManager::Language()) - names.begin()));
}

void LanguageDialog::SetHighLightLanguageBtn(int orderNumber) {
    // All buttons share one highlight node, so moving it also clears the previous button.
    highlightLanguageBtn->SetParent(languageBtns.at(orderNumber)->node());
}

}  // namespace wk
