// The formulas behind the prices of the factory slots.
#pragma once

#include "foundation/number/number.hpp"

namespace wk::bake {

// Slots count from 0.
Number CalculateFatoryGoldPrice(int numberFactory);
float IncreaseGoldPriceCoeff(int numberFactory);
Number CalculateFactoryDiamondPrice(int numberMachine);

// As the tables write a price: to the nearest whole coefficient below 1000.
ShortCutNumber RoundedPrice(const Number& price);

}  // namespace wk::bake
