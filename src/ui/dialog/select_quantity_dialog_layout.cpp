/*
 * Lays out the quantity dialog, with the amount above a slider that has a step button on either
 * side. It only creates the parts: OnCreate connects the slider and step buttons, and the caller
 * binds the confirm button.
 */
#include "ui/dialog/select_quantity_dialog.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void SelectQuantityDialog::OnBuild() {
    const auto frame = BuildFrame("SelectQuantityDialog", {1040, 760}, {.footer = 176});
    kit::Words(frame.body, "hint", at::TopBand(30, 80, 40), kit::Prose(46), {"UI", "how many"});
    Node& plate = kit::Panel(frame.body, "plate", at::Top(0, -190, 520, 116), kit::Surface::Pill).node();
    selectQuantityText = kit::Words(plate, "selectQuantityText", at::Fill(24, 6, 24, 10), kit::Outlined(64));

    slider = kit::SliderBar(frame.body, "slider", at::Bottom(0, 104, 600, 120), BarTone::Gold);
    // UpdateValueSlider reads the position as an integer step.
    slider->wholeNumbers = true;
    changeValueBtn = {kit::IconButton(frame.body, "minusBtn", at::BottomLeft(94, 104, 116, 116), "Icon/minus"),
                      kit::IconButton(frame.body, "plusBtn", at::BottomRight(-94, 104, 116, 116), "Icon/plus")};
    confirmBtn = kit::TextButton(frame.footer, "confirmBtn", at::Centre(0, 0, 400, 132), ButtonTone::Gold);
}

}  // namespace wk
