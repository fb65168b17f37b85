// What every reward card has: a rarity, and one number whose meaning depends on the kind of card.
#pragma once

#include <array>
#include <string_view>

#include "engine/serial/describe.hpp"

namespace wk {

WK_ENUM(LevelCard, COMMON, RARE, VERYRARE)

class ItemCardBase {
public:
    static constexpr std::array<std::string_view, 3> rareLevelName = {"R", "SR", "SSR"};

    virtual ~ItemCardBase() = default;

    LevelCard level = LevelCard::COMMON;
    float coefficientValue = 0;

    WK_FIELDS(ItemCardBase, level, coefficientValue)

protected:
    ItemCardBase() = default;
    ItemCardBase(LevelCard level, float coefficientValue) : level(level), coefficientValue(coefficientValue) {}
    ItemCardBase(const ItemCardBase&) = default;
    ItemCardBase& operator=(const ItemCardBase&) = default;
};

}  // namespace wk
