// The player keeps the very rare tech card that the tech gifts' box drew. The box is free and has no limit.
#pragma once

#include <memory>

#include "city/data/tech_card.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

// A type at even odds, with a very rare card's value and time for it. Drawing grants nothing.
std::shared_ptr<TechCard> DrawBoxCard();

struct TakeBoxCard {
    std::shared_ptr<const TechCard> card;
};

// Locked for anything but a very rare tech card.
Refusal Check(const TakeBoxCard& action);
// Grants the card and tells it; the reveal shows what is returned.
CardShow Execute(const TakeBoxCard& action);

}  // namespace wk
