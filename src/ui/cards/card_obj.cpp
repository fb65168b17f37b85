/*
 * Creates card faces from the prefab of their kind and gives them a common background, tap button
 * and badge.
 */
#include "ui/cards/card_obj.hpp"

#include "foundation/assets/load_source.hpp"

namespace wk {

CardObj& CardObj::Make(CardKind kind, Node& parent) {
    return LoadSource::BigCardPrefabs(kind)->Instantiate<CardObj>(parent);
}

void CardObj::RemoveInteractCard() {
    cardBtn->onClick.Clear();
    cardBtn->SetInteractable(false);
}

void CardObj::AddInteractCard(Action action) {
    cardBtn->onClick.Set(this, std::move(action));
    cardBtn->SetInteractable(true);
}

void CardObj::BuildBackground() {
    node().placement.sizeDelta = kSize;
    Image& face = node().Add<Image>();
    face.isBlankWithoutSprite = true;
    cardBtn = node().Add<KitButton>();
    cardBtn->face = face;
    // A card that takes no taps must look like any other, so the disabled tint is plain white
    // instead of a dimmed one.
    cardBtn->SetDisabledTint(kWhite);
    // Faces start untappable, and AddInteractCard enables the button together with its action.
    cardBtn->SetInteractable(false);
}

Node& CardObj::BuildNewBadge(Node& parent) {
    Node& badge = kit::Picture(parent, "newBadge", at::TopRight(-86, -116, 156, 64), "Card/new_tag").node();
    badge.rotation = -10;
    kit::Words(badge, "label", at::Fill(12, 2, 12, 8), kit::Outlined(36), {"item card", "new"});
    return badge;
}

}  // namespace wk
