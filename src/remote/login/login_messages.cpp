/*
 * Fills the small dialog for three cases of the login: maintenance, an account held by another
 * device, and a kept game about to be replaced. Only looks and words are set here; ShowMessage
 * binds the main button right after.
 */
#include "remote/login/login_messages.hpp"

namespace wk {

void SetupMaintain(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kBarrier,
                 .title = {"general", "maintain title"},
                 .message = {"general", "maintain content"},
                 .main = {{ButtonTone::Blue, "open"}}});
}

void SetupConflictLogin(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kWarning,
                 .title = {"login", "conflict login tit"},
                 .message = {"login", "conflict login content"},
                 .main = {{ButtonTone::Blue, "continue"}}});
}

// The button is red because pressing it gives up the kept game.
void SetupReplaceKeptGame(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kWarning,
                 .title = {"login", "replace tit"},
                 .message = {"login", "replace content"},
                 .main = {{ButtonTone::Red, "continue"}}});
}

}  // namespace wk
