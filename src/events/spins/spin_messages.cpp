/*
 * Both functions fill the same small dialog with a picture, two localised texts and one blue
 * button; what a tap on the button does is not set here, so the caller attaches it.
 */
#include "events/spins/spin_messages.hpp"

namespace wk {

void SetupToSpinCard(NormalSmallDialog& dialog, int diamond) {
    dialog.Show({.picture = SmallMessage::kDiamonds,
                 .title = {"lucky treasure", "spin by diamond title"},
                 .message = {"lucky treasure", "spin by diamond content", {std::to_string(diamond)}},
                 .main = {{ButtonTone::Blue, "spin"}}});
}

void SetupGotoSlotMachine(NormalSmallDialog& dialog) {
    dialog.Show({.picture = "Dialog/slots",
                 .title = {"slot machine", "slot machine"},
                 .message = {"slot machine", "go to"},
                 .main = {{ButtonTone::Blue, "ok"}}});
}

}  // namespace wk
