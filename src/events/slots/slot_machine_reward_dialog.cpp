/*
 * Opens the win dialog and writes the prize into it during setup.
 */
#include "events/slots/slot_machine_reward_dialog.hpp"

#include "engine/canvas/text.hpp"

namespace wk {

void Dialog::OpenRewardSlotMachine(const Number& gold, Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    // Captures the amount by value, since the caller's reference may not outlive the call.
    const auto setup = [gold] { SlotMachineRewardDialogI->SetupDialog(gold); };
    OpenDialog({SlotMachineRewardDialogI, Both(setup, onSetupDialog), onCloseDialog});
}

void SlotMachineRewardDialog::SetupDialog(const Number& gold) { rewardText->SetText(gold.DisplayNumber()); }

}  // namespace wk
