#include "ui/cards/amount_card_obj.hpp"

#include "foundation/assets/load_source.hpp"
#include "foundation/util/master.hpp"
#include "ui/data/card_package.hpp"

namespace wk {
namespace {

const Template currencyFace("Prefabs/Card/Currency card prefab", Template::Of<CurrencyCardObj>);
const Template normalFace("Prefabs/Card/Normal card prefab", Template::Of<NormalCardObj>);
const Template giftFace("Prefabs/Card/Beauty gift card prefab", Template::Of<BeautyGiftCardObj>);

std::string AmountOnFace(const NormalCard& card) {
    switch (card.normalType) {
        case CardNormalType::freeSpinTurn: return "x" + card.AmountText();
        case CardNormalType::vipPoint: return Master::FloatText(card.coefficientValue);
        default: return card.AmountText();
    }
}

}  // namespace

void AmountCardObj::OnBuild() {
    BuildBackground();
    nameText = kit::Words(node(), "nameText", kTitlePlace, kTitleFont);
    image = kit::Picture(node(), "image", kPicturePlace);
    Node& plate = kit::Picture(node(), "plate", kPlatePlace, "Kit/pill").node();
    coeffValue = kit::Label(plate, "coeffValue", at::Fill(88, 0, 14, 4), kit::Outlined(52));
    iconBg = kit::Picture(plate, "iconBg", at::Left(38, 0, 92, 92));
    iconImage = kit::Picture(iconBg->node(), "iconImage", at::Fill(12));
}

void AmountCardObj::Show(LevelCard level, std::string nameKey, Sprite picture, Sprite icon, std::string_view amount) {
    cardBtn->face->sprite = LoadSource::CardFace(level);
    nameText->SetText("item card", std::move(nameKey));
    image->sprite = picture ? std::move(picture) : icon;
    iconBg->sprite = LoadSource::IconBg(level);
    iconImage->sprite = std::move(icon);
    coeffValue->SetText(amount);
}

void CurrencyCardObj::SetupCard(const ItemCardBase& cardData) {
    const auto& card = dynamic_cast<const CurrencyCard&>(cardData);
    const CurrencyType type = card.currencyType;
    Show(card.level, fmt::format("name currency card {}", Index(type)), LoadSource::LargeIconCurrency(type),
         LoadSource::SmallIconCurrency(type), card.Amount().DisplayNumber());
}

void NormalCardObj::SetupCard(const ItemCardBase& cardData) {
    const auto& card = dynamic_cast<const NormalCard&>(cardData);
    const CardNormalType type = card.normalType;
    Show(card.level, fmt::format("name normal card {}", Index(type)), LoadSource::NormalCardSprite_L(type),
         LoadSource::NormalCardSprite_S(type), AmountOnFace(card));
}

void BeautyGiftCardObj::SetupCard(const ItemCardBase& cardData) {
    const auto& card = dynamic_cast<const BeautyGiftCard&>(cardData);
    const Sprite gift = LoadSource::BeautyGiftSprite(card.giftType);
    Show(card.level, fmt::format("name beauty gift card {}", Index(card.giftType)), gift, gift,
         Number(ToInt(card.coefficientValue)).DisplayNumber());
}

}  // namespace wk
