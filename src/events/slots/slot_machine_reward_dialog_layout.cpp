/*
 * Lays out the win dialog: a message, the prize in its middle and a claim button in the footer.
 */
#include "events/slots/slot_machine_reward_dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"

namespace wk {

void SlotMachineRewardDialog::OnBuild() {
    const auto frame =
        BuildFrame("SlotMachineRewardDialog", {1000, 820}, {.title = {"slot machine", "win title"}, .footer = 176});
    kit::Words(frame.body, "message", at::TopBand(28, 90, 40), kit::Prose(46), {"slot machine", "win message"});
    Node& prize = frame.body.AddChild("prize", at::Centre(0, -40, 600, 300));
    // Rays and coin come before the plate, which stands at the prize's foot and carries the
    // amount.
    kit::Rays(prize, "rays", at::Centre(0, 30, 520, 520), palette::kGold);
    kit::Picture(prize, "coin", at::Centre(0, 50, 190, 190), "Card/large_gold");
    Node& plate = kit::Panel(prize, "plate", at::Bottom(0, 0, 440, 110), kit::Surface::Pill).node();
    rewardText = kit::Amount(plate, "rewardText", at::Fill(20, 6, 20, 10), kit::Outlined(64));
    // Gets no action here; whoever opens the dialog must bind it.
    claimBtn =
        kit::TextButton(frame.footer, "claimBtn", at::Centre(0, 0, 420, 132), ButtonTone::Green, {"UI", "claim"});
}

}  // namespace wk
