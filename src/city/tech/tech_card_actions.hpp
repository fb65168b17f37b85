// The player starts a stored tech card, cancels a running one, or sells a stored one for diamonds.
#pragma once

#include <memory>

#include "city/data/techs_data.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

struct UseTechCard {
    std::shared_ptr<TechCardStore> card;
};

struct StopTechCard {
    CardTechType type = CardTechType::multipleGold;
    int level = 0;
    std::shared_ptr<TechCard> card;  // the one the player saw running: it may have ended since
};

struct SellTechCard {
    std::shared_ptr<TechCardStore> card;
};

// Locked when the card has left the store (it may start by itself), busy while a card of its rarity runs.
Refusal Check(const UseTechCard& action);
void Execute(const UseTechCard& action);

// Locked when that card no longer runs. A cancelled card is lost.
Refusal Check(const StopTechCard& action);
void Execute(const StopTechCard& action);

// Locked when the card has left the store.
Refusal Check(const SellTechCard& action);
// The diamonds, already in the purse.
int Execute(const SellTechCard& action);

}  // namespace wk
