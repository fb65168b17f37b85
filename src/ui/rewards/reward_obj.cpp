/*
 * Fills one reward slot with a picture and an amount, or with a chest that stands for a list of
 * cards, and later grants what it holds. The setters all pass through Setup, which renews the
 * flags, visibility and icon placement because slots are reused. Claiming works from the stored
 * cards, flags and amount, not from the text, so MultipleReward can change the display without
 * changing the grant.
 */
#include "ui/rewards/reward_obj.hpp"

#include "foundation/assets/load_source.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/money/money_effect.hpp"

namespace wk {
namespace {

constexpr Placement kIconOverValue = at::Fill(20, 8, 20, 32);

const Template slot("Prefabs/Card/Reward obj prefab", Template::Of<RewardObj>);
const Template smallCard("Prefabs/Card/Small card", Template::Of<RewardObj>);

// Indexes of different enums can coincide, so the kind has to match as well.
bool Is(const ItemCardBase& card, CardKind kind, auto subType) {
    return card.Kind() == kind && ItemCardBase::GetIndexTypeOfCard(&card) == Index(subType);
}

// Energy has no large picture.
Sprite CurrencyIcon(CurrencyType type) {
    const Sprite large = LoadSource::LargeIconCurrency(type);
    return large ? large : LoadSource::SmallIconCurrency(type);
}

}  // namespace

void RewardObj::OnBuild() {
    node().placement.sizeDelta = kSize;
    background = kit::Picture(node(), "background", at::Fill(), "Card/item_green");
    iconImage = kit::Picture(node(), "iconImage", kIconOverValue);
    valueText = kit::Label(node(), "valueText", at::BottomBand(6, 54, 10), kit::Outlined(44));
    treasureBtn = kit::IconButton(node(), "treasureBtn", at::Fill(6), "UI/chest0_closed");
    kit::Picture(treasureBtn->node(), "info", at::BottomRight(-26, 26, 56, 56), "Icon/info");
    treasureBtn->SetActive(false);
    // Bound once, but the list is read at the click, so a reused slot opens its current cards.
    treasureBtn->onClick.Add(
        this, [this] { Dialog::Instance->OpenCardPackageView(listDataCards, CardPackageViewDialog::RewardTexts()); });
}

// isNonCard stays false here, so the claim goes through the card's own AchiveCard. The overload
// for a plain Currency takes the money effect instead.
void RewardObj::SetCurrency(const CurrencyCard& currencyCard) {
    ShowAmount(currencyCard.ShallowCopy(), CurrencyIcon(currencyCard.currencyType), currencyCard.Amount());
}

void RewardObj::SetCurrency(const Currency& currency) {
    ShowAmount(std::make_shared<CurrencyCard>(LevelCard::COMMON, 0, currency.type), CurrencyIcon(currency.type),
               currency.amount, true);
}

void RewardObj::SetExp(const NormalCard& expCard) {
    ShowAmount(expCard.ShallowCopy(), LoadSource::NormalCardSprite_L(CardNormalType::exp),
               ToInt(expCard.coefficientValue));
}

void RewardObj::SetVIP(const NormalCard& vipCard) {
    ShowAmount(vipCard.ShallowCopy(), LoadSource::NormalCardSprite_L(CardNormalType::vipPoint),
               ToInt(vipCard.coefficientValue));
}

void RewardObj::SetBeautyGift(const BeautyGiftCard& giftCard) {
    ShowAmount(giftCard.ShallowCopy(), LoadSource::BeautyGiftSprite(giftCard.giftType),
               ToInt(giftCard.coefficientValue));
}

void RewardObj::SetBeautyGift(CardBeautyGiftType giftType, const Number& amount) {
    Setup(false, false, static_cast<LevelCard>(giftType));  // the three gifts rise in worth like the rarities
    iconImage->sprite = LoadSource::BeautyGiftSprite(giftType);
    valueText->SetText(amount.DisplayNumber());
}

void RewardObj::SetPicture(Sprite icon, std::string_view caption) {
    Setup(false, false, LevelCard::RARE);
    // With an empty list, ClaimReward and MultipleReward return without doing anything.
    listDataCards.clear();
    iconImage->sprite = std::move(icon);
    // Without a caption the icon takes the text's room as well. This has to follow Setup, which
    // puts the usual placement back.
    if (caption.empty()) iconImage->node().placement = at::Fill(14);
    valueText->SetText(caption);
}

void RewardObj::SetTreasures(CardList itemCards) {
    // The background follows the highest level in the box; an empty list stays at COMMON.
    LevelCard best = LevelCard::COMMON;
    for (const CardPtr& card : itemCards) best = std::max(best, card->level);
    Setup(true, false, best);
    listDataCards = std::move(itemCards);
}

void RewardObj::Setup(bool isTreasure, bool isNonCard, LevelCard level) {
    this->isTreasure = isTreasure;
    this->isNonCard = isNonCard;
    background->sprite = LoadSource::IconBg(level);
    treasureBtn->SetActive(isTreasure);
    iconImage->SetActive(!isTreasure);
    // Undoes the larger icon that SetPicture may have left from an earlier use.
    iconImage->node().placement = kIconOverValue;
    valueText->SetActive(!isTreasure);
}

void RewardObj::ShowAmount(CardPtr card, Sprite icon, Number amount, bool isNonCard) {
    // The level has to be read before the next line moves the card away.
    Setup(false, isNonCard, card->level);
    listDataCards = {std::move(card)};
    rewardValue = std::move(amount);
    iconImage->sprite = std::move(icon);
    valueText->SetText(rewardValue.DisplayNumber());
}

void RewardObj::ClaimReward(int coeff) const {
    // A box hands over its cards once, whatever the coefficient.
    if (isTreasure) return GetCardPanel::Instance->ShowCard(listDataCards);
    if (listDataCards.empty()) return;
    const CardPtr card = listDataCards.front();
    if (isNonCard) {
        // The cast holds because isNonCard is set only by the Currency overload, which stores a
        // CurrencyCard. An amount of 50 with coeff 2 pays 100.
        const Currency currency{static_cast<const CurrencyCard&>(*card).currencyType,
                                rewardValue.Multiply(ToFloat(coeff))};
        MoneyEffect::Instance->PlayMoneyEffect(currency, node().WorldPosition(), kRewardIconCount);
    } else {
        // Normal cards, experience and VIP points among them, are granted with 1; the other kinds
        // get the full coefficient.
        card->AchiveCard(card->Kind() == CardKind::normal ? 1 : coeff, node().WorldPosition());
    }
}

void RewardObj::MultipleReward(float coeff) {
    if (isTreasure || listDataCards.empty()) return;
    const ItemCardBase& card = *listDataCards.front();
    if (Is(card, CardKind::normal, CardNormalType::exp) || Is(card, CardKind::currency, CurrencyType::diamond)) return;
    // Starts from rewardValue, which stays unchanged: for a base of 10, coeff 2 shows 20 and a
    // later coeff 3 shows 30, not 60.
    valueText->SetText(rewardValue.Multiply(coeff).DisplayNumber());
}

}  // namespace wk
