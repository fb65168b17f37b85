/*
 * Shows, raises and grants a card of one of three kinds, with normalType choosing both the text
 * and the manager that receives the amount.
 */
#include "ui/data/normal_card.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "foundation/util/master.hpp"

namespace wk {

std::string NormalCard::AmountText() const {
    switch (normalType) {
        case CardNormalType::freeSpinTurn: return Master::FloatText(coefficientValue);
        case CardNormalType::exp:
        case CardNormalType::vipPoint: return Number(ToInt(coefficientValue)).DisplayNumber();
    }
    return {};
}

void NormalCard::InCreaseCardValue(float increaseValue) {
    if (normalType == CardNormalType::exp) AddWholeShare(increaseValue);
}

TextData NormalCard::GetInformationDescription() const {
    return {"item card", fmt::format("des normal card {}", Index(normalType)), {AmountText()}};
}

void NormalCard::AchiveCard(int coeff, Vec2) const {
    // Multiplied in 64 bits and then clamped, so that a large coeff cannot overflow the int the
    // managers take.
    const int amount = SaturateToInt(std::int64_t{coeff} * ToInt(coefficientValue));
    switch (normalType) {
        case CardNormalType::freeSpinTurn: TechDataManager::Instance->AddSpinTurnFromCard(amount); break;
        case CardNormalType::exp: UserAssetManager::Instance->AddExp(amount); break;
        case CardNormalType::vipPoint: UserAssetManager::Instance->AddVipPoint(amount); break;
    }
}

}  // namespace wk
