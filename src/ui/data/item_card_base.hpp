// What every reward card has: a rarity, and one number whose meaning depends on the kind of card.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/serial/describe.hpp"
#include "foundation/text/text_data.hpp"

namespace wk {

WK_ENUM(LevelCard, COMMON, RARE, VERYRARE)

// Chooses a card's view. The order is that of LoadSource::BigCardPrefabs.
WK_ENUM(CardKind, tech, currency, normal, beauty, beautyGift, heavyTank)
inline constexpr int kCardKindCount = 6;

class CardObj;

// What is left to show of a card once it is granted, from a world position.
using CardShow = std::function<void(Vec2 position)>;

class ItemCardBase {
public:
    static constexpr std::array<std::string_view, 3> rareLevelName = {"R", "SR", "SSR"};

    // Both give 0 for no card.
    static int GetIndexCardType(const ItemCardBase* card) { return card ? Index(card->Kind()) : 0; }
    static int GetIndexTypeOfCard(const ItemCardBase* card) { return card ? card->SubType() : 0; }

    virtual ~ItemCardBase() = default;

    virtual CardKind Kind() const = 0;
    // By a fraction of itself, for the kinds whose coefficient is an amount.
    virtual void InCreaseCardValue(float /*increaseValue*/) {}
    virtual TextData GetInformationDescription() const = 0;
    // Gives the card to the player. `coeff` multiplies currency and normal cards; effects start at the world position.
    virtual void AchiveCard(int coeff, Vec2 position) const = 0;
    // The same, given now and shown later.
    virtual CardShow Grant(int coeff) const;

    void SetupCard(CardObj& card) const;

    LevelCard level = LevelCard::COMMON;
    float coefficientValue = 0;

    WK_FIELDS(ItemCardBase, level, coefficientValue)

protected:
    ItemCardBase() = default;
    ItemCardBase(LevelCard level, float coefficientValue) : level(level), coefficientValue(coefficientValue) {}
    ItemCardBase(const ItemCardBase&) = default;
    ItemCardBase& operator=(const ItemCardBase&) = default;

    virtual int SubType() const { return 0; }
    void AddWholeShare(float share) { coefficientValue += ToFloat(ToInt(coefficientValue * share)); }
};

using CardPtr = std::shared_ptr<ItemCardBase>;
using CardList = std::vector<CardPtr>;

// How many icons fly to the top bar when a reward is granted.
inline constexpr int kRewardIconCount = 15;

}  // namespace wk
