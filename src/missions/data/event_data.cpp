/*
 * Fills a new event record with a full stock of 15 snowflakes and five monthly missions drawn from
 * the weekly kinds.
 */
#include "missions/data/event_data.hpp"

#include <numeric>

#include "engine/core/random.hpp"
#include "missions/data/weekly_mission_data.hpp"

namespace wk {

void EventData::SetupDefault() {
    noelWheelData = {.snowFlakesPoint = 15};
    SetDefaultBeautyMonthly();
}

void EventData::SetDefaultBeautyMonthly() {
    std::vector<int> bag(WeeklyMissionData::kMissionCount);
    std::iota(bag.begin(), bag.end(), 0);
    beautyMonthlyData = {};
    for (int& kind : beautyMonthlyData.currentMissionOrder) {
        const auto drawn = bag.begin() + Random::Range(0, static_cast<int>(bag.size()));
        kind = *drawn;
        // Removing the drawn kind keeps the slots distinct, and five draws take the bag from 20 to
        // 15.
        bag.erase(drawn);
    }
}

}  // namespace wk
