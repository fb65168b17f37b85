/*
 * Computes slot prices by running up from slot 0, and rounds them to the short form of the tables.
 */
#include "bake/tables/factory_prices.hpp"

#include <cmath>

namespace wk::bake {
namespace {

constexpr int kFirstGoldPrice = 500;
constexpr int kFirstDiamondPrice = 10;
constexpr int kDiamondStep = 10;
constexpr int kFirstMiddleSlot = 22;
constexpr int kFirstLateSlot = 40;

}  // namespace

Number CalculateFatoryGoldPrice(int numberFactory) {
    Number price = kFirstGoldPrice;
    // Each slot multiplies the price before it by its own factor: 500, 650, 845 for slots 0 to 2.
    for (int slot = 1; slot <= numberFactory; ++slot) price.MultiplySelf(IncreaseGoldPriceCoeff(slot));
    return price;
}

float IncreaseGoldPriceCoeff(int numberFactory) {
    if (numberFactory < kFirstMiddleSlot) return 1.3f;
    return numberFactory < kFirstLateSlot ? 1.5f : 3.0f;
}

Number CalculateFactoryDiamondPrice(int numberMachine) {
    Number price = kFirstDiamondPrice;
    // The steps grow with the square of the slot: 10, 20, 60, 150 for slots 0 to 3.
    for (int slot = 1; slot <= numberMachine; ++slot) price.AddNumberSelf(kDiamondStep * slot * slot);
    return price;
}

ShortCutNumber RoundedPrice(const Number& price) {
    const auto [power, coeff] = price.MakeShort();
    const float rounded = std::round(coeff);
    // Rounding can reach 1000, as 999.6 does; that becomes 1 at the next power.
    return rounded < 1000 ? ShortCutNumber{power, rounded} : ShortCutNumber{power + 1, 1};
}

}  // namespace wk::bake
