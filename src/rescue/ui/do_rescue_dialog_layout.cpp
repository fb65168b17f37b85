#include "rescue/ui/do_rescue_dialog.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void DoRescueDialog::OnBuild() {
    const auto frame = BuildFrame("DoRescueDialog", {1040, 900}, {.title = {"rescue", "title"}, .footer = 190});
    kit::Picture(frame.body, "picture", at::Top(0, -40, 560, 380), "Rescue/dialog_scene");
    kit::Words(frame.body, "message", at::Fill(50, 440, 50, 30), kit::Prose(46), {"rescue", "message"});
    Node& cost = kit::Panel(frame.footer, "energyCost", at::Left(200, 0, 300, 110), kit::Surface::Pill).node();
    kit::Picture(cost, "energyIcon", at::Left(56, 0, 84, 84), "Card/small_energy");
    loseEnergyText = kit::Label(cost, "loseEnergyText", at::Fill(104, 6, 20, 6), kit::Outlined(54));
    rescueBtn =
        kit::TextButton(frame.footer, "rescueBtn", at::Right(-330, 0, 520, 150), ButtonTone::Gold, {"rescue", "go"});
}

}  // namespace wk
