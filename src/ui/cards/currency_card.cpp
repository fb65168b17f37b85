/*
 * Works out how much money a currency card is worth and pays it, either together with its coin
 * effect or ahead of it.
 */
#include "ui/data/currency_card.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "ui/money/money_effect.hpp"

namespace wk {

Number CurrencyCard::Amount(int coeff) const {
    // The two coefficients multiply: a card of 2 taken with a coeff of 3 asks for the amount of 6.
    return UserAssetManager::GetCurrenciesByCoeff(currencyType, coefficientValue * ToFloat(coeff));
}

TextData CurrencyCard::GetInformationDescription() const {
    return {"item card", fmt::format("des currency card {}", Index(currencyType)), {Amount().DisplayNumber()}};
}

void CurrencyCard::AchiveCard(int coeff, Vec2 position) const {
    MoneyEffect::Instance->PlayMoneyEffect({currencyType, Amount(coeff)}, position, kRewardIconCount);
}

// The counter shows the money only when its coins land.
CardShow CurrencyCard::Grant(int coeff) const {
    // The money is credited here, once; the returned action carries only the id of the hold and
    // plays the coins from wherever the card then is.
    const HeldMoney::Id hold = MoneyEffect::Instance->CreditAndHold({currencyType, Amount(coeff)});
    return [hold](Vec2 position) { MoneyEffect::Instance->PlayHeldMoneyEffect(hold, position, kRewardIconCount); };
}

}  // namespace wk
