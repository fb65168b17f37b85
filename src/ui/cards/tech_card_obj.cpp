/*
 * Builds the face of a tech card and fills it from a card's data. OnBuild makes the pictures and
 * texts, and SetupCard writes into them, so the build has to come first. SetupCard sets every part
 * that depends on the card, so a face can be filled again.
 */
#include "ui/cards/tech_card_obj.hpp"

#include "city/data/tech_card.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/util/master.hpp"

namespace wk {
namespace {

const Template face("Prefabs/Card/Tech card prefab", Template::Of<TechCardObj>);

// Where the coefficient's text is 2, this gives "x2" for multipleGold, "2" for
// increaseDiamondValue and "2%" for the other types.
std::string StrengthText(const TechCard& card) {
    const std::string value = Master::FloatText(card.coefficientValue);
    switch (card.techType) {
        case CardTechType::multipleGold: return "x" + value;
        case CardTechType::increaseDiamondValue: return value;
        default: return value + "%";
    }
}

}  // namespace

void TechCardObj::OnBuild() {
    BuildBackground();
    nameText = kit::Words(node(), "nameText", kTitlePlace, kTitleFont);
    iconCard = kit::Picture(node(), "iconCard", at::Top(0, -222, 250, 250));
    coeffText = kit::Label(node(), "coeffText", at::Top(0, -368, 290, 90), kit::Outlined(76).Tinted(palette::kGold));
    Node& plate = kit::Picture(node(), "plate", kPlatePlace, "Kit/pill").node();
    kit::Picture(plate, "clock", at::Left(40, 0, 84, 84), "Icon/clock");
    timeText = kit::Label(plate, "timeText", at::Fill(84, 0, 14, 4), kit::Outlined(48));
}

void TechCardObj::SetupCard(const ItemCardBase& cardData) {
    // A card of another class makes this cast throw std::bad_cast, before anything on the face has
    // changed.
    const auto& card = dynamic_cast<const TechCard&>(cardData);
    cardBtn->face->sprite = LoadSource::TechLevelBgSprite(card.level, card.techType);
    nameText->SetText("item card", fmt::format("name tech card {}", Index(card.techType)));
    iconCard->sprite = LoadSource::TechSprite(card.techType, card.level);
    coeffText->SetText(StrengthText(card));
    timeText->SetText(Master::ConvertSecond(card.time));
}

}  // namespace wk
