// How the lucky treasure's cards come out: the rarity, the kind and the value of each prize, and the cards that stream
// past before it.
#pragma once

#include <array>

#include "missions/data/daily_mission_data.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct LuckyTreasureTable {
    static constexpr int kSpinners = 3;
    static constexpr int numberCardRandom = 15;  // filler cards through a spinner before its prize
    static constexpr int diamondPrice = 50;
    static constexpr int quickSpinNumb = 5;
    // Tech kinds 0 to 4, then a gold card (5) and a diamond card (6).
    static constexpr std::array percentCardType{20.0f, 20.0f, 20.0f, 7.0f, 7.0f, 20.0f, 6.0f};
    static constexpr std::array fillerRate{40.0f, 30.0f, 30.0f};  // by LevelCard
    static constexpr int kGoldKind = 5;
    static constexpr int kDiamondKind = 6;
};

using RarityRate = std::array<float, 3>;

// The tables' chances, with the spin buff's points moved from common to very rare.
RarityRate PercentTypeSpinFree();
RarityRate PercentTypeSpinDiamond();

// Only the kind and the rarity; its value is 0. A rarity past the last running sum is the last one, and a kind past
// it a tech card of kind 0.
CardPtr RandomTypeCard(const RarityRate& levelRate);
// A new card of the same kind and rarity, with numbers drawn from its row of the card tables.
CardPtr GetRandomCardValue(const ItemCardBase& card);
CardPtr GetFreeRandomCard();
DailyMissionName GetMissionName(const ItemCardBase& card);

}  // namespace wk
