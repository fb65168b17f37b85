// The player fuses two material tanks into a third: it gains a tier and keeps its level, and what was spent on the
// materials' levels comes back.
#pragma once

#include <array>

#include "battle/data/battle_data.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

struct FuseTanks {
    TankOrder source{};
    std::array<TankOrder, 2> materials{};
};

// Which free material slot would take this tank: the first whose rule it meets. None when no slot would.
std::optional<int> SlotFor(TankOrder source, TankOrder material, std::array<bool, 2> isFree);
// The gold, potions and diamonds spent on both materials.
std::array<Currency, 3> Refund(const FuseTanks& action);
// Locked when the three are not three owned tanks, maxed when the source's tier cannot be fused, busy when a material
// does not meet its rule.
Refusal Check(const FuseTanks& action);
// Fuses, credits the refund at once and tells what the player did. The source's new order, to find it by.
TankOrder Execute(const FuseTanks& action);

}  // namespace wk
