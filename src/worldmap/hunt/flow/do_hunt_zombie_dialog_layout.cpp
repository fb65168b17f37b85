/*
 * Builds the hunt dialog: the rules on top, the rival's plate below and the priced hunt button in
 * the footer. It fills the widget fields that OnCreate and ShowCompetitor use without a null
 * check, so it has to run before them.
 */
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "ui/kit/kit.hpp"
#include "worldmap/hunt/flow/do_hunt_zombie_dialog.hpp"

namespace wk {

void DoHuntZombieDialog::OnBuild() {
    const auto frame = BuildFrame("DoHuntZombieDialog", {1040, 1180}, {.title = {"UI", "zombie hunt"}, .footer = 190});
    kit::Words(frame.body, "rules", at::TopBand(30, 180, 40), kit::Prose(42), {"hunt", "rules"});

    Node& rival = kit::Panel(frame.body, "rival", at::Fill(40, 240, 40, 40), kit::Surface::Row).node();
    kit::Words(rival, "caption", at::TopBand(20, 60, 30), kit::Ink(44), {"hunt", "your rival"});
    Node& frameAva = kit::Picture(rival, "avaFrame", at::Left(170, -20, 250, 250), "Hunt/ava_frame").node();
    // Inset by 18 on each side, so the frame's rim stays visible around the face.
    competitorAvaImage = kit::Picture(frameAva, "competitorAvaImage", at::Fill(18));
    competitorNameText = kit::Label(rival, "competitorNameText", at::Left(570, 20, 540, 80), kit::Ink(60).Left());
    competitorLevelText = kit::Words(rival, "competitorLevelText", at::Left(570, -60, 540, 60),
                                     kit::Ink(44).Left().Tinted(palette::kBrown), {"hunt", "rival level", {"5"}});

    huntZombieBtn = kit::PriceButton(frame.footer, "huntZombieBtn", at::Centre(0, 0, 460, 160), ButtonTone::Green,
                                     "Card/small_energy", {"hunt", "hunt"});
    // The button's own price label under another name; OnCreate writes the energy cost into it.
    loseEnergyText = huntZombieBtn->price;
}

}  // namespace wk
