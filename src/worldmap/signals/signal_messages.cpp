/*
 * Fills a small dialog, which the caller must already have opened, with the radar's help text.
 */
#include "worldmap/signals/signal_messages.hpp"

namespace wk {

void SetupRadarInfo(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kInfo,
                 .title = {"radar", "info title"},
                 .message = {"radar", "info"},
                 .main = {{ButtonTone::Green, "ok"}}});
}

}  // namespace wk
