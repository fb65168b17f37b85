// The player pays diamonds for the council's help: a full set of tasks, or suggestions that show where an answer leads.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct BuyQuizTasks {};
struct BuyQuizSuggestions {};

// In diamonds.
Currency Offer(const BuyQuizTasks& action);
Currency Offer(const BuyQuizSuggestions& action);
// Maxed while every task is there; otherwise only a shortage.
Refusal Check(const BuyQuizTasks& action);
Refusal Check(const BuyQuizSuggestions& action);
// Pays, fills the tasks or sets the suggestions, and tells what the player did.
void Execute(const BuyQuizTasks& action);
void Execute(const BuyQuizSuggestions& action);

}  // namespace wk
