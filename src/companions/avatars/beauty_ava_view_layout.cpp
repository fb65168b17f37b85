/*
 * Lays out the portrait, its shade and its name plate, on a button when the tile has a counter and
 * straight on the node when it has none.
 */
#include "companions/avatars/beauty_ava_view.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void BeautyAvaView::OnBuild() {
    Node* tile = &node();
    // Without a counter avaBtn stays unset, and OnCreate relies on the same condition.
    if (conditionId) {
        avaBtn = kit::BareButton(node(), "avaBtn", at::Fill());
        tile = &avaBtn->node();
    }
    const Placement portrait = at::Top(0, -100, 200, 200);
    kit::Picture(*tile, "backdrop", portrait, "Companion/ava_backdrop");
    avaImage = kit::Picture(*tile, "avaImage", at::Top(0, -98, 172, 172));
    darkLayer = kit::Picture(*tile, "darkLayer", portrait, "Companion/ava_shade").node();
    // A child of the shade, so switching darkLayer shows or hides both together.
    kit::Picture(*darkLayer, "lock", at::Centre(0, 10, 90, 90), "Icon/lock");
    kit::Picture(*tile, "frame", portrait, "Companion/ava_frame");

    Node& plate = kit::Panel(*tile, "plate", at::Top(0, -204, 216, 54), kit::Surface::Pill).node();
    nameText = kit::Label(plate, "nameText", at::Fill(12, 2, 12, 4), kit::Outlined(36));
    tradeText = kit::Words(*tile, "tradeText", at::Bottom(0, 22, kSize.x, 44), kit::Ink(32).Tinted(palette::kBrown));
}

}  // namespace wk
