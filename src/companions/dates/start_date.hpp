// The player starts a date: with a companion of her choosing for diamonds, or with a random one for a date turn.
#pragma once

#include <optional>

#include "foundation/actions/player_action.hpp"

namespace wk {

struct StartDate {
    std::optional<int> id;  // none for a random date
};

// A paid date: locked when she is not owned, a shortage of diamonds. A random date: locked while nobody is owned,
// busy while no turn is left.
Refusal Check(const StartDate& action);
// Pays the diamonds or spends a turn, counts the date, and gives whom it is with; nobody when refused.
std::optional<int> Execute(const StartDate& action);
Currency DatePrice();

}  // namespace wk
