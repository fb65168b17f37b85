#include "remote/account/account_messages.hpp"

namespace wk {

void SetupLinkFail(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kWarning,
                 .title = {"login", "link fail tit"},
                 .message = {"login", "link fail content"}});
}

void SetupWarningDeleteData(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kWarning,
                 .title = {"login", "del data tit"},
                 .message = {"login", "del data content"},
                 .main = {{ButtonTone::Blue, "continue"}}});
}

}  // namespace wk
