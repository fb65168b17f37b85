/*
 * Gives the player the waiting prize of one spinner and discards the rest; a refused claim returns
 * null and leaves the waiting prizes as they were.
 */
#include "events/treasure/claim_treasure_prize.hpp"

#include "ui/cards/get_card_panel.hpp"

namespace wk {

Refusal Check(const ClaimTreasurePrize& action) {
    const auto& waiting = TreasurePrizes::Waiting();
    return action.spinner >= 0 && action.spinner < std::ssize(waiting) ? Refusal{} : Refusal::locked;
}

CardPtr Execute(const ClaimTreasurePrize& action) {
    if (Check(action)) return {};
    CardPtr card = TreasurePrizes::Take()[action.spinner];
    GetCardPanel::Instance->ShowCard(card);
    return card;
}

}  // namespace wk
