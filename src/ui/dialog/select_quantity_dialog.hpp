// Picks an amount from one to a maximum. Its caller picks a mode and binds the confirm button.
#pragma once

#include <array>

#include "engine/widgets/slider.hpp"
#include "foundation/number/number.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

class SelectQuantityDialog : public DialogBase {
public:
    // Above this maximum, a step is a thousandth of it.
    static constexpr int sliderMaxValue = 1000;

    Ref<Slider> slider;
    Ref<KitButton> confirmBtn;
    Number currentValue;

    void SetupDialog(const Number& newMaxValue);
    void SetupBuyGift();

private:
    void OnBuild() override;
    void OnCreate() override;
    void UpdateValueSlider();

    Ref<ChangeTextLanguageControl> selectQuantityText;
    std::array<Ref<KitButton>, 2> changeValueBtn;  // minus, plus
    Number maxValue;
};

}  // namespace wk
