/*
 * Applies one operation at a time to the whole of WK_PLAYER_RECORDS: setting defaults, copying
 * from the managers, or moving into them. The functions expand that list rather than name the
 * records, so a line added there takes part in all three.
 */
#include "foundation/save/player_records.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "chat/rooms/chat_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/events/event_data_manager.hpp"
#include "missions/government/government_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "rescue/progress/hero_rescue_data_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {
namespace {

// Calls `visit(record, live)` with each record and the manager's field that holds it while the game runs.
void PairWithManagers(PlayerRecords& records, auto visit) {
// The first line becomes visit(records.battleData, BattleDataManager::Instance->data). The record
// types differ from line to line, so visit must be generic.
#define WK_PAIR_WITH_MANAGER(Type, name, live, place) visit(records.name, live);
    WK_PLAYER_RECORDS(WK_PAIR_WITH_MANAGER)
#undef WK_PAIR_WITH_MANAGER
}

// Takes each record but the clock, for which the non-template overload below is the better match.
template <class Record>
void SetupDefault(Record& record) {
    record.SetupDefault();
}

// The clock's defaults are the moment the game begins.
void SetupDefault(ClockData& record) { record.SetupDefault(WorldClockManager::GetCurrentTime()); }

}  // namespace

void PlayerRecords::SetupDefaultRecords() {
#define WK_SETUP_DEFAULT(Type, name, live, place) SetupDefault(name);
    WK_PLAYER_RECORDS(WK_SETUP_DEFAULT)
#undef WK_SETUP_DEFAULT
}

void PlayerRecords::GatherFromManagers() {
    // The const reference makes this a copy, so the managers keep their records.
    PairWithManagers(*this, [](auto& record, const auto& live) { record = live; });
}

void PlayerRecords::HandToManagers() && {
    // Leaves the records here moved from, so their values must not be relied on afterwards; the &&
    // makes a caller holding a named object write std::move.
    PairWithManagers(*this, [](auto& record, auto& live) { live = std::move(record); });
}

}  // namespace wk
