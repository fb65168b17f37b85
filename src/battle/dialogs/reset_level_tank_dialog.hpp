// Asks before a tank's levels are set back: what comes back, and the diamonds it costs.
#pragma once

#include <array>

#include "foundation/number/currency.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

class ResetLevelTankDialog : public DialogBase {
public:
    Ref<KitButton> resetBtn;

    void SetupDialog(const std::array<Currency, 2>& refund, int diamondPrice);

private:
    void OnBuild() override;

    Ref<ChangeTextLanguageControl> refundCaption;
    std::array<Ref<Node>, 2> refundSlots;
    std::array<Ref<Text>, 2> refundTexts;
};

}  // namespace wk
