/*
 * Opens the dialog of possible companions and gives it the wording for a random award.
 */
#include "companions/avatars/beauty_ava_view_dialog.hpp"

namespace wk {

void Dialog::OpenBeautyAvaViewDialog(std::vector<int> ids, Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    // The closure owns the ids, because SetupDialog takes only a span and may run after this
    // method has returned.
    const auto setup = [ids = std::move(ids)] { GetBeautyAvaViewDialogI->SetupDialog(ids); };
    OpenDialog({GetBeautyAvaViewDialogI, Both(setup, onSetupDialog), onCloseDialog});
}

void BeautyAvaViewDialog::SetupRandomGetBeauty() {
    titleText->SetText("main menu", "beauty");
    descriptionText->SetText("beauty", "random beauty");
    // Drops the handlers of an earlier use, so a caller must attach its own after this call.
    btn->onClick.Clear();
    btn->label->SetText("UI", "get");
}

}  // namespace wk
