/*
 * Words the small dialog for what an offer has granted, and opens it. The Setup functions fill in
 * the picture, the texts and the claim button. The Open functions hand the dialog two callbacks,
 * one that sets it up and one for its close. The claim button does nothing but close, so whatever
 * must follow a grant belongs in the close callback.
 */
#include "events/offers/offer_messages.hpp"

#include <string>

#include "city/assets/user_asset_manager.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk {
void SetupGetDiamondPackage(NormalSmallDialog& dialog, const Number& amount) {
    dialog.Show({.picture = SmallMessage::kDiamonds,
                 .title = {"UI", "reward"},
                 .message = {"reward", "get diamond package", {amount.DisplayNumber()}},
                 .main = {{ButtonTone::Gold, "claim"}}});
}

void SetupReceiveVRPackage(NormalSmallDialog& dialog, int orderPg, int coeff) {
    // Only package 0 has a place for `coeff` in its message; for another package the value is
    // ignored.
    dialog.Show({.picture = SmallMessage::kGift,
                 .title = {"UI", "information"},
                 .message = orderPg == 0 ? TextData{"reward video card", "receive des pg 0", {std::to_string(coeff)}}
                                         : TextData{"reward video card", "receive des pg 1"},
                 .main = {{ButtonTone::Gold, "claim"}}});
}

// The points are the player's once the diamonds are, so a close by the cross or the back key brings them too.
void OpenGetDiamondPackage(const Number& amount, std::string_view itemId, Action onClose) {
    // Both callbacks keep copies, as they can run after this function has returned. `itemId` is a
    // view, so it is turned into a string of its own for the close.
    Dialog::Instance->OpenNormalSmallDialog(
        [amount] {
            NormalSmallDialog& dialog = *Dialog::NormalSmallDialogI;
            SetupGetDiamondPackage(dialog, amount);
            dialog.btn[NormalSmallDialog::kMain]->onClick.Set(&dialog, [] { Dialog::Instance->OnClickCloseDialog(); });
        },
        [onClose = std::move(onClose), item = std::string(itemId)] {
            Call(onClose);
            // This runs at the close, well after the dialog was opened, so the manager is tested
            // again at that time.
            if (UserAssetManager::Instance) UserAssetManager::Instance->ShowAndAddVipPoint(item);
        });
}

void SetupGrantedItem(NormalSmallDialog& dialog, const TextData& message) {
    dialog.Show({.picture = SmallMessage::kGift,
                 .title = {"UI", "reward"},
                 .message = message,
                 .main = {{ButtonTone::Gold, "claim"}}});
}

void OpenGrantedItem(const TextData& message, Action onClose) {
    Dialog::Instance->OpenNormalSmallDialog(
        [message] {
            NormalSmallDialog& dialog = *Dialog::NormalSmallDialogI;
            SetupGrantedItem(dialog, message);
            // Only closes; `onClose` is not called here, or a click on the button would run it
            // twice.
            dialog.btn[NormalSmallDialog::kMain]->onClick.Set(&dialog, [] { Dialog::Instance->OnClickCloseDialog(); });
        },
        std::move(onClose));
}

}  // namespace wk
