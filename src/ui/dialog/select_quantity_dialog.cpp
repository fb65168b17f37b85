/*
 * Turns a slider position into an amount. Up to a maximum of 1000 a step is one unit; above it the
 * slider has 1000 steps, each worth a thousandth. SetupDialog runs before the caller's set-up, so
 * the caller can show the confirm button that it hides.
 */
#include "ui/dialog/select_quantity_dialog.hpp"

#include <algorithm>

namespace wk {
namespace {

// floor(whole x thousandths / 1000), in integers: a float factor would turn 13 of 22 into 12.
Number Thousandths(const Number& whole, int thousandths) {
    constexpr int kBase = 1000;
    std::vector<int> groups;
    int carry = 0;
    // Works from the lowest group up. For 12,345 at 500 thousandths, 345 leaves 500 and carries
    // 172, then 12 leaves 172 and carries 6. Dropping the lowest group divides by 1000: 6,172.
    for (const float group : whole.Groups()) {
        carry += ToInt(group) * thousandths;
        groups.push_back(carry % kBase);
        carry /= kBase;
    }
    groups.push_back(carry);
    return Number(std::span<const int>(groups).subspan(1));
}

}  // namespace

void Dialog::OpenSelectQuantity(const Number& maxValue, Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    const auto setup = [maxValue] { SelectQuantityDialogI->SetupDialog(maxValue); };
    OpenDialog({SelectQuantityDialogI, Both(setup, onSetupDialog), onCloseDialog});
}

void SelectQuantityDialog::OnCreate() {
    slider->onValueChanged.Add(this, [this](float) { UpdateValueSlider(); });
    changeValueBtn[0]->onClick.Add(this, [this] { slider->SetValue(slider->Value() - 1); });
    changeValueBtn[1]->onClick.Add(this, [this] { slider->SetValue(slider->Value() + 1); });
}

void SelectQuantityDialog::SetupDialog(const Number& newMaxValue) {
    maxValue = newMaxValue;
    const int steps = std::min(maxValue.IntValue(), sliderMaxValue);
    // A maximum of 0 gives the range 0 to 0; a positive one starts at 1.
    slider->SetRange(ToFloat(std::min(steps, 1)), ToFloat(steps));
    slider->SetValue(1);
    // Refreshes the text for the new maximum even when the slider's value has not changed.
    UpdateValueSlider();
    confirmBtn->SetActive(false);
}

void SelectQuantityDialog::SetupBuyGift() {
    titleText->SetText("beauty", "gift title");
    confirmBtn->SetActive(true);
    confirmBtn->SetTone(ButtonTone::Gold);
    confirmBtn->label->SetText("UI", "ok");
}

void SelectQuantityDialog::UpdateValueSlider() {
    const int step = ToInt(slider->Value());
    currentValue = maxValue.IntValue() <= sliderMaxValue ? Number(step) : Thousandths(maxValue, step);
    selectQuantityText->SetText("UI", "select quantity", {currentValue.DisplayNumber(), maxValue.DisplayNumber()});
}

}  // namespace wk
