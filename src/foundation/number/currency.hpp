// An amount of one of the four kinds of money.
#pragma once

#include "engine/serial/describe.hpp"
#include "foundation/number/number.hpp"

namespace wk {

// Also the index into the player's list of currencies.
WK_ENUM(CurrencyType, gold, diamond, potion, energy)

struct Currency {
    CurrencyType type = CurrencyType::gold;
    Number amount;

    bool operator==(const Currency&) const = default;

    WK_FIELDS(Currency, type, amount)
};

}  // namespace wk
