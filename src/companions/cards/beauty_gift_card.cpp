#include "companions/data/beauty_gift_card.hpp"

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

}  // namespace wk
