// The player claims the slot machine's win on its prize row.
#pragma once

#include "events/slots/spin_slot_machine.hpp"

namespace wk {

struct ClaimSlotPrize {
    int row = 0;
};

// Locked unless that row's win waits.
Refusal Check(const ClaimSlotPrize& action);
// The win to fly in. The spin credited it and the reels' stop counted it; a claim made sooner counts it first.
std::optional<WaitingSlotPrize> Execute(const ClaimSlotPrize& action);

}  // namespace wk
