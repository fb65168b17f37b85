/*
 * Builds the energy counter's nodes and fills the references that the view's handlers write to.
 */
#include "city/header/energy_view.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void EnergyView::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "Energy", Layer::SceneInterface);
    // First, so that its end is tucked under the bolt.
    timeBg = kit::Panel(canvas, "timeBg", at::TopRight(-376, -178, 176, 50), kit::Surface::Pill).node();
    // A child of timeBg, so Refresh hides the text together with its pill.
    timeText = kit::Amount(*timeBg, "timeText", at::Fill(14, 0, 46, 0), kit::Outlined(34).Tinted(palette::kGold));
    energyBtn = kit::BareButton(canvas, "energyBtn", at::TopRight(-176, -178, 320, 110));
    // The plate, icon, count and plus all hang from the button's own node.
    Node& face = energyBtn->node();
    kit::Picture(face, "plate", at::Fill(36, 24, 4, 24), "Kit/pill");
    kit::Picture(face, "icon", at::Left(44, 0, 84, 84), "Card/small_energy");
    valueText = kit::Label(face, "valueText", at::Fill(80, 26, 66, 28), kit::Outlined(40));
    kit::Picture(face, "plus", at::Right(-38, 0, 54, 54), "Icon/plus");
}

}  // namespace wk
