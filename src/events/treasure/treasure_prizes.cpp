/*
 * Keeps the waiting prizes twice: as plain records in the tech data and as the cards made from
 * them. Waiting compares the records with the copy in madeFrom and rebuilds the cards only when
 * they differ. Hold writes all three together, and DrawTreasurePrizes fills them for a spin.
 */
#include "events/treasure/treasure_prizes.hpp"

#include <memory>
#include <utility>

#include "city/data/tech_card.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "ui/data/currency_card.hpp"

namespace wk {
namespace {

using Table = LuckyTreasureTable;

std::vector<TreasurePrizeData>& Stored() { return TechDataManager::Instance->data.luckyTreasurePrizes; }

TreasurePrizeData DataOf(const ItemCardBase& card) {
    TreasurePrizeData data{.level = Index(card.level), .value = card.coefficientValue};
    if (const auto* tech = dynamic_cast<const TechCard*>(&card)) {
        data.kind = Index(tech->techType);
        data.time = tech->time;
    } else {
        // Currency kinds are stored after the tech kinds: an index of 1 becomes 5 + 1 = 6, and
        // CardOf takes the same 5 off again.
        data.kind = Table::kGoldKind + Index(dynamic_cast<const CurrencyCard&>(card).currencyType);
    }
    return data;
}

CardPtr CardOf(const TreasurePrizeData& data) {
    const auto level = static_cast<LevelCard>(data.level);
    if (data.kind < kEnumCount<CardTechType>)
        return std::make_shared<TechCard>(level, data.value, data.time, static_cast<CardTechType>(data.kind));
    return std::make_shared<CurrencyCard>(level, data.value, static_cast<CurrencyType>(data.kind - Table::kGoldKind));
}

}  // namespace

const std::vector<CardPtr>& TreasurePrizes::Waiting() {
    const std::vector<TreasurePrizeData>& stored = Stored();
    if (stored == madeFrom) return cards;
    madeFrom = stored;
    cards.clear();
    // A record that is left out leaves no gap, so the cards after it move up by one spinner.
    for (const TreasurePrizeData& data : stored) {
        // A record that was not read, such as one made in a test, is bounded here too.
        if (!data.IsCard() || std::ssize(cards) == Table::kSpinners) continue;
        cards.push_back(CardOf(data));
    }
    return cards;
}

void TreasurePrizes::Hold(std::vector<CardPtr> prizes) {
    std::vector<TreasurePrizeData>& stored = Stored();
    stored.clear();
    for (const CardPtr& prize : prizes) stored.push_back(DataOf(*prize));
    // Without this copy the next Waiting would see a change and make new cards in place of those
    // handed in.
    madeFrom = stored;
    cards = std::move(prizes);
}

std::vector<CardPtr> TreasurePrizes::Take() {
    // This must be a copy, since Drop empties the list that Waiting refers to.
    std::vector<CardPtr> taken = Waiting();
    Drop();
    return taken;
}

TreasureSpun DrawTreasurePrizes(const RarityRate& rates) {
    TreasureSpun spun;
    for (int spinner = 0; spinner < LuckyTreasureTable::kSpinners; ++spinner)
        spun.prizes.push_back(GetRandomCardValue(*RandomTypeCard(rates)));
    // Held before they are told, so whoever hears of a prize finds it waiting. Both lists share
    // the same cards.
    TreasurePrizes::Hold(spun.prizes);
    for (const CardPtr& prize : spun.prizes)
        PlayerActions::Tell({PlayerActionKind::showTreasurePrize, Index(GetMissionName(*prize))});
    return spun;
}

}  // namespace wk
