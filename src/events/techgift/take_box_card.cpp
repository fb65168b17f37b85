/*
 * Draws a very rare tech card and, as a separate step, grants it if the player keeps it. A refused
 * card, null included, returns an empty show and reports nothing.
 */
#include "events/techgift/take_box_card.hpp"

#include "engine/core/random.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {

std::shared_ptr<TechCard> DrawBoxCard() {
    const auto type = static_cast<CardTechType>(Random::Range(0, kEnumCount<CardTechType>));
    // The drawn type also picks the stats row, so value and time belong to that type.
    const auto& stats = PullSourceManager::commonData.techCardStats.at(Index(type));
    const auto [value, time] = stats.GetRandomStats(LevelCard::VERYRARE);
    return std::make_shared<TechCard>(LevelCard::VERYRARE, ToFloat(value), time, type);
}

Refusal Check(const TakeBoxCard& action) {
    if (!action.card || action.card->level != LevelCard::VERYRARE) return Refusal::locked;
    return {};
}

CardShow Execute(const TakeBoxCard& action) {
    if (Check(action)) return {};
    CardShow shown = action.card->Grant(1);
    PlayerActions::Tell({PlayerActionKind::takeTechGiftBox, Index(action.card->techType)});
    return shown;
}

}  // namespace wk
