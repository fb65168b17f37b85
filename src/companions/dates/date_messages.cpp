/*
 * Fills the small dialog with the warning's texts and a red quit button, whose action the caller
 * attaches.
 */
#include "companions/dates/date_messages.hpp"

namespace wk {

void WarningOutDateBeauty(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kWarning,
                 .title = {"UI", "warning"},
                 .message = {"beauty", "warning date"},
                 .main = {{ButtonTone::Red, "quit"}}});
}

}  // namespace wk
