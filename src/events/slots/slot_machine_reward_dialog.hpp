// Shows the slot machine's win; its claim button is bound by the machine.
#pragma once

#include "foundation/number/number.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

class SlotMachineRewardDialog : public DialogBase {
public:
    Ref<Text> rewardText;
    Ref<KitButton> claimBtn;

    void SetupDialog(const Number& gold);

private:
    void OnBuild() override;
};

}  // namespace wk
