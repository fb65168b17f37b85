#include "ui/data/item_card_base.hpp"

#include "ui/cards/card_obj.hpp"

namespace wk {

void ItemCardBase::SetupCard(CardObj& card) const { card.SetupCard(*this); }

// Most kinds show nothing of it but the card.
CardShow ItemCardBase::Grant(int coeff) const {
    AchiveCard(coeff, {});
    return {};
}

}  // namespace wk
