/*
 * Shows what a tank reset gives back and what it costs, and hands the decision to the caller's
 * action. OnBuild lays out the two refund slots and the price button, and SetupDialog fills them
 * for one tank, so it needs the built widgets.
 */
#include "battle/dialogs/reset_level_tank_dialog.hpp"

#include <fmt/format.h>

#include "ui/kit/kit.hpp"

namespace wk {

void Dialog::OpenResetTankDialog(const std::array<Currency, 2>& refund, int diamondPrice, Action onConfirm) {
    PlayClick();
    // The refund, price and action are captured by value, so the callback does not depend on the
    // caller's variables still existing.
    OpenDialog({ResetLevelTankDialogI, [refund, diamondPrice, onConfirm] {
                    ResetLevelTankDialogI->SetupDialog(refund, diamondPrice);
                    ResetLevelTankDialogI->resetBtn->onClick.Set(ResetLevelTankDialogI.Get(), onConfirm);
                }});
}

void ResetLevelTankDialog::OnBuild() {
    const kit::DialogFrame frame =
        BuildFrame("ResetLevelTankDialog", {1000, 1000}, {.title = {"reset tank", "title"}, .footer = 210});
    kit::Words(frame.body, "message", at::TopBand(40, 260, 50), kit::Prose(44), {"reset tank", "message"});
    refundCaption =
        kit::Words(frame.body, "refundCaption", at::TopBand(320, 70, 50), kit::Ink(40), {"reset tank", "refund"});
    Node& row = kit::Row(frame.body, "refund", at::TopBand(410, 150, 40), 60);
    // The order must match the refund array: entry 0 is shown as gold, entry 1 as potions.
    constexpr std::array<std::string_view, 2> icons{"Card/small_gold", "Card/small_potion"};
    for (int i = 0; i < 2; ++i) {
        Node& slot = kit::Panel(row, fmt::format("slot{}", i), at::Centre(0, 0, 340, 130), kit::Surface::Groove).node();
        kit::Picture(slot, "icon", at::Left(70, 0, 100, 100), icons[i]);
        refundTexts[i] = kit::Label(slot, "amount", at::Fill(130, 10, 16, 10), kit::Ink(52).Left());
        refundSlots[i] = slot;
    }
    resetBtn = kit::PriceButton(frame.footer, "resetBtn", at::Centre(0, 0, 460, 160), ButtonTone::Red,
                                "Card/small_diamond", {"reset tank", "reset"});
}

void ResetLevelTankDialog::SetupDialog(const std::array<Currency, 2>& refund, int diamondPrice) {
    // A slot is shown only for an amount above zero. A refund of 0 gold and 500 potions keeps the
    // refund caption and shows the second slot alone; two zeros hide both and change the caption.
    const bool isAnyBack = refund[0].amount > Number() || refund[1].amount > Number();
    refundCaption->SetText("reset tank", isAnyBack ? "refund" : "nothing back");
    for (int i = 0; i < 2; ++i) {
        refundSlots[i]->SetActive(refund[i].amount > Number());
        refundTexts[i]->SetText(refund[i].amount.DisplayNumber());
    }
    resetBtn->price->SetText(Number(diamondPrice).DisplayNumber());
}

}  // namespace wk
