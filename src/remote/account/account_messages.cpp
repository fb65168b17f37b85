/*
 * Fills the small dialog with a warning picture, text keys and one main button. The button's click
 * handler is left to the caller, since both functions set only looks and words.
 */
#include "remote/account/account_messages.hpp"

namespace wk {

void SetupLinkFail(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kWarning,
                 .title = {"login", "link fail tit"},
                 .message = {"login", "link fail content"},
                 .main = {{ButtonTone::Blue, "ok"}}});
}

void SetupWarningDeleteData(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kWarning,
                 .title = {"login", "del data tit"},
                 .message = {"login", "del data content"},
                 .main = {{ButtonTone::Red, "continue"}}});
}

}  // namespace wk
