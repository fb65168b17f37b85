// The player recruits a random heavy tank for potions or diamonds. The tank comes with its card, when it is dismissed.
#pragma once

#include <array>

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct RecruitTank {
    int payment = 0;  // 0 potions, 1 diamonds
};

inline const std::array<Currency, 2> recruitedPrice{Currency{CurrencyType::potion, 8000},
                                                    Currency{CurrencyType::diamond, 380}};

// Luck only shows: an R tank adds to it, up to the top, and anything rarer ends the run.
inline constexpr float luckyPointMax = 10;
inline constexpr float luckyPointIncrease = 0.5f;

// A shortage of what the payment asks for, or locked for a payment that does not exist.
Refusal Check(const RecruitTank& action);
// Pays, draws the tank (never an SSR), moves the luck and tells what the player did. The card is for the reveal.
CardPtr Execute(const RecruitTank& action);

}  // namespace wk
