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
    static Node& BuildNewBadge(Node& parent);

    // The places that every background leaves free, from the top down.
    static constexpr Placement kTitlePlace = at::TopBand(12, 66, 30);
    static constexpr Placement kPicturePlace = at::Top(0, -248, 270, 270);
    static constexpr Placement kPlatePlace = at::Bottom(0, 64, 300, 76);
    static constexpr kit::Font kTitleFont = kit::Outlined(42);
};

}  // namespace wk
