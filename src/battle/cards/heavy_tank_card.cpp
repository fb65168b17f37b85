/*
 * Links a tank's reward card to its row in the heavy tank table, from which it takes its rarity
 * and name, and hands the tank over when the card is claimed.
 */
#include "battle/data/heavy_tank_card.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "foundation/text/table_name.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {

// Starts as COMMON and keeps that when the id has no row.
HeavyTankCard::HeavyTankCard(float coefficientValue) : ItemCardBase(LevelCard::COMMON, coefficientValue) {
    if (const HeavyTanksStats* stats = FindStats(Id())) level = static_cast<LevelCard>(stats->rareLevel);
}

// The id is the row's position. With 5 rows, id 4 gives the last one, while 5 and -1 give null,
// which callers must check for.
const HeavyTanksStats* HeavyTankCard::FindStats(int id) {
    const auto& tanks = PullSourceManager::commonData.listHeavyTanksStats;
    return id >= 0 && id < std::ssize(tanks) ? &tanks[id] : nullptr;
}

TextData HeavyTankCard::GetInformationDescription() const {
    const HeavyTanksStats* stats = FindStats(Id());
    return {"battle field", "des tank card", {stats ? TableName(stats->nameArmy) : ""}};
}

void HeavyTankCard::AchiveCard(int, Vec2) const { BattleDataManager::Instance->AddHeavyTankData(Id()); }

}  // namespace wk
