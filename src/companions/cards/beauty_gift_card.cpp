/*
 * Describes a card of companion gifts and hands its amount over, either through a money effect or
 * straight into the stock.
 */
#include "companions/data/beauty_gift_card.hpp"

#include "companions/collection/beauty_data_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/money/money_effect.hpp"

namespace wk {

TextData BeautyGiftCard::GetInformationDescription() const {
    return {
        "item card", fmt::format("des beauty gift card {}", Index(giftType)), {Master::FloatText(coefficientValue)}};
}

void BeautyGiftCard::AchiveCard(int, Vec2 position) const {
    MoneyEffect::Instance->PlayBeautyGiftEffect(giftType, ToInt(coefficientValue), position, kRewardIconCount);
}

// The stock grows before this returns; the returned function only plays the flight. It copies the
// gift type, so it does not depend on this card still existing.
CardShow BeautyGiftCard::Grant(int) const {
    BeautyDataManager::Instance->AddBeautyGift(giftType, ToInt(coefficientValue));
    return [type = giftType](Vec2 position) {
        MoneyEffect::Instance->PlayBeautyGiftFlight(type, position, kRewardIconCount);
    };
}

}  // namespace wk
