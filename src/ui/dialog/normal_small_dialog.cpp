/*
 * Opens the one shared small dialog and fills it for a single use. Each opening resets the buttons
 * to hidden and close-only, then lets the caller's set-up show a message and bind what it needs.
 * Show only ever turns buttons on, so it relies on that reset.
 */
#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

void Dialog::OpenNormalSmallDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    const auto reset = [] { NormalSmallDialogI->SetupDialog(); };
    OpenDialog({NormalSmallDialogI, Both(reset, onSetupDialog), onCloseDialog});
}

void NormalSmallDialog::SetupDialog() {
    // A button that this use leaves unbound only closes: the last use's listener may still be alive, and pay.
    for (const auto& button : btn) {
        button->SetActive(false);
        button->SetInteractable(true);
        button->onClick.Set(this, [] { Dialog::Instance->OnClickCloseDialog(); });
    }
    contentText->listInsertedString.clear();
}

// Parts that the message lacks are skipped: after a reset, one with only a title and text leaves
// every button hidden.
void NormalSmallDialog::Show(const SmallMessage& message) {
    emblem->sprite = kit::Art(message.picture);
    titleText->SetText(message.title);
    contentText->SetText(message.message);
    if (message.main) {
        btn[kMain]->SetActive(true);
        btn[kMain]->SetTone(message.main->tone);
        btn[kMain]->label->SetText("UI", message.main->label);
    }
    if (message.card) ShowCardButton(*message.card);
    if (message.video) {
        btn[kVideo]->SetActive(true);
        btn[kVideo]->label->SetText("UI", *message.video);
    }
    if (message.price) {
        btn[kPrice]->SetActive(true);
        btn[kPrice]->price->SetText(message.price->DisplayNumber());
    }
}

}  // namespace wk
