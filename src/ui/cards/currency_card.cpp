#include "ui/data/currency_card.hpp"

namespace wk {

Number CurrencyCard::Amount(int coeff) const { return ToInt(coefficientValue * ToFloat(coeff)); }

TextData CurrencyCard::GetInformationDescription() const {
    return {"item card", fmt::format("des currency card {}", Index(currencyType)), {Amount().DisplayNumber()}};
}

void CurrencyCard::AchiveCard(int, Vec2) const {}

}  // namespace wk
