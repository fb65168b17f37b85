// The face of one card. Each kind has its own, registered as LoadSource::BigCardPrefabs.
#pragma once

#include "ui/data/item_card_base.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {

class CardObj : public Component {
public:
    static constexpr Vec2 kSize{352, 536};

    static CardObj& Make(CardKind kind, Node& parent);

    // The card must be of this face's kind.
    virtual void SetupCard(const ItemCardBase& cardData) = 0;
    void RemoveInteractCard();
    // Replaces the tap's action.
    void AddInteractCard(Action action);

    Ref<KitButton> cardBtn;  // its face is the card's background

protected:
    // Sizes the node and makes it the card's button, not yet interactable. Every layout starts here.
    void BuildBackground();
};

}  // namespace wk
