/*
 * Releases a waiting win to a claim on its own row and empties the slot, so that a repeated claim
 * gets nothing.
 */
#include "events/slots/claim_slot_prize.hpp"

#include <utility>

namespace wk {

Refusal Check(const ClaimSlotPrize& action) {
    const auto& waiting = SlotMachinePrize::Waiting();
    return waiting && waiting->row == action.row ? Refusal{} : Refusal::locked;
}

std::optional<WaitingSlotPrize> Execute(const ClaimSlotPrize& action) {
    if (Check(action)) return {};
    SlotMachinePrize::CountWin();
    return std::exchange(SlotMachinePrize::waiting, std::nullopt);
}

}  // namespace wk
