/*
 * Lays out the honour panel: a layered poster, the words below it, and a button in the footer. It
 * keeps the invitation text and the button, which OnStart later adapts to the link.
 */
#include "city/buildings/honorable_tw_control.hpp"
#include "engine/canvas/canvas.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"

namespace wk {

void HonorableTwControl::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"honor", "title"}, .footer = 210});
    Node& page = frame.body.AddChild("page", at::Centre(0, 0, 1080, 1560));

    // The poster is centred 490 below the top and 960 high, so it ends at 970, just above the
    // heading at 1000.
    Node& poster = page.AddChild("poster", at::Top(0, -490, 1060, 960));
    kit::Picture(poster, "sky", at::Fill(), "Honor/sky");
    Node& window = poster.AddChild("window", at::Fill(24));
    // The rays are 1200 square and the window only 1012 by 912, so they would spill over its edge
    // without the clip.
    window.Add<Clip>();
    kit::Rays(window, "rays", at::Centre(0, 0, 1200, 1200), palette::kCream);
    kit::Picture(poster, "hall", at::Fill(), "Honor/hall");

    kit::Words(page, "heading", at::TopBand(1000, 90, 20), kit::Ink(66), {"honor", "heading"});
    kit::Words(page, "thanks", at::TopBand(1100, 200, 40), kit::Prose(46), {"honor", "thanks"});
    Node& note = kit::Panel(page, "note", at::BottomBand(16, 220, 10), kit::Surface::Groove).node();
    invitationText = kit::Words(note, "invitationText", at::Fill(36, 16, 36, 16), kit::Prose(44));

    gogoBtn = kit::TextButton(frame.footer, "gogoBtn", at::Centre(0, 0, 560, 150), ButtonTone::Green, {"honor", "go"});
}

}  // namespace wk
