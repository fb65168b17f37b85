// The face of a tech card: what it boosts, by how much and for how long.
#pragma once

#include "ui/cards/card_obj.hpp"

namespace wk {

class TechCardObj : public CardObj {
public:
    void SetupCard(const ItemCardBase& cardData) override;

    Ref<Text> timeText;

private:
    void OnBuild() override;

    Ref<ChangeTextLanguageControl> nameText;
    Ref<Image> iconCard;
    Ref<Text> coeffText;
};

}  // namespace wk
