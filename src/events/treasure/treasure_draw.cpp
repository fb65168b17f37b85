/*
 * Draws cards in two steps: RandomTypeCard picks rarity and kind with a value of 0, and
 * GetRandomCardValue makes a second card with real numbers. The free and the diamond spin differ
 * only in the rates that they start from.
 */
#include "events/treasure/treasure_draw.hpp"

#include <algorithm>
#include <memory>

#include "city/buffs/buff_manager.hpp"
#include "city/data/tech_card.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/data/currency_card.hpp"

namespace wk {
namespace {

using Table = LuckyTreasureTable;

// Missing rates stay 0 and those past the third are ignored. The buff keeps the sum: 70, 25 and 5
// with 2 points moved become 68, 25 and 7.
RarityRate WithBuff(const std::vector<float>& rates) {
    RarityRate levels{};
    std::copy_n(rates.begin(), std::min(rates.size(), levels.size()), levels.begin());
    const float moved = BuffManager::IncreaseSpinSSRTechCard.GetBuffTotal();
    levels[Index(LevelCard::COMMON)] -= moved;
    levels[Index(LevelCard::VERYRARE)] += moved;
    return levels;
}

CurrencyType CurrencyOf(int kind) { return kind == Table::kDiamondKind ? CurrencyType::diamond : CurrencyType::gold; }

}  // namespace

RarityRate PercentTypeSpinFree() { return WithBuff(PullSourceManager::commonData.freeResearchTechRate); }
RarityRate PercentTypeSpinDiamond() { return WithBuff(PullSourceManager::commonData.noFreeResearchTechRate); }

CardPtr RandomTypeCard(const RarityRate& levelRate) {
    // The draw can end one past the last level, and the clamp keeps the cast within the enum.
    const auto level = static_cast<LevelCard>(std::min(Master::RandomRate(levelRate), kEnumCount<LevelCard> - 1));
    int kind = Master::RandomRate(Table::percentCardType);
    if (kind >= std::ssize(Table::percentCardType)) kind = 0;
    // Kinds below the count of tech types are tech cards and the rest are currency, so a kind of 6
    // falls through to a diamond card.
    if (kind < kEnumCount<CardTechType>)
        return std::make_shared<TechCard>(level, 0, 0, static_cast<CardTechType>(kind));
    return std::make_shared<CurrencyCard>(level, 0, CurrencyOf(kind));
}

CardPtr GetRandomCardValue(const ItemCardBase& card) {
    const auto& tables = PullSourceManager::commonData;
    if (const auto* tech = dynamic_cast<const TechCard*>(&card)) {
        const auto [value, time] = tables.techCardStats.at(Index(tech->techType)).GetRandomStats(card.level);
        return std::make_shared<TechCard>(card.level, ToFloat(value), time, tech->techType);
    }
    // A card that is neither tech nor currency throws std::bad_cast here.
    const auto& currency = dynamic_cast<const CurrencyCard&>(card);
    const int value = tables.currencyCardStats.at(Index(currency.currencyType)).GetRandomStats(card.level);
    return std::make_shared<CurrencyCard>(card.level, ToFloat(value), currency.currencyType);
}

CardPtr GetFreeRandomCard() { return GetRandomCardValue(*RandomTypeCard(PercentTypeSpinFree())); }

// The mission is found by adding to the first of its run, so DailyMissionName must list the card
// missions in the order of CardTechType and CurrencyType.
DailyMissionName GetMissionName(const ItemCardBase& card) {
    if (const auto* tech = dynamic_cast<const TechCard*>(&card))
        return static_cast<DailyMissionName>(Index(DailyMissionName::cardMultipleGold) + Index(tech->techType));
    const auto& currency = dynamic_cast<const CurrencyCard&>(card);
    return static_cast<DailyMissionName>(Index(DailyMissionName::cardGold) + Index(currency.currencyType));
}

}  // namespace wk
