// The one price rule of resource houses and special buildings.
#pragma once

#include "foundation/number/currency.hpp"
#include "foundation/util/master.hpp"

namespace wk {

// The next upgrade after `upgrades` have been bought. Only diamonds and potions buy one; anything else gives 0.
template <class Row>
Number ConstructionUpgradePrice(const Row& row, int upgrades, CurrencyType currencyType) {
    constexpr float kDiamondsPerPotion = 2;
    const Number diamonds =
        Master::IncreaseValues(Number(row.defaultUpgradedPrice), upgrades, row.upgradedPricePercentage);
    if (currencyType == CurrencyType::diamond) return diamonds;
    return currencyType == CurrencyType::potion ? diamonds.Divide(kDiamondsPerPotion) : Number();
}

}  // namespace wk
