/*
 * Owns the player's resource record and works on it as a whole: it looks up table rows and prices,
 * drains all stocks for time spent away, runs the hospital's clock and spends iron. Time away is
 * charged in one step when the world clock reports it, and AfterInitResource then announces that
 * the stocks are current. The hospital's countdown lives here and not in its house, which follows
 * it through OnTimeUpdateBlood.
 */
#include "city/resources/resources_data_manager.hpp"

#include <algorithm>
#include <vector>

#include "city/buildings/upgrade_price.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

// Rounded up, so 0 means an empty stock or no drain at all.
int SecondsLeft(const ResourceHouseData& house) {
    return ResourcesData::CurrentTime(house, ResourcesData::DecreaseResource(house, 1));
}

// Group by group, so that a price beyond the largest int is still charged in full.
Number WholeNumber(std::int64_t value) {
    // The lowest group comes first: 1234567 becomes 567, 234, 1. Zero or less yields an empty
    // list.
    constexpr int kGroup = 1000;
    std::vector<int> groups;
    for (; value > 0; value /= kGroup) groups.push_back(static_cast<int>(value % kGroup));
    return Number(groups);
}

}  // namespace

void ResourcesDataManager::OnCreate() {
    WorldClockManager::InitTimeMainMenu.Add(this, [this](int second) { DecreaseResourceOfflineTime(second); });
}

ResourceStats ResourcesDataManager::GetResStats(ResourceType type) {
    const FirebaseCommonData& tables = PullSourceManager::commonData;
    // Built from the basic columns alone, which leaves the effect fields at their defaults.
    if (type == ResourceType::iron) return {tables.protectResStats};
    return type == ResourceType::blood ? tables.bloodResStats : tables.speedUpResStats;
}

// Refers into the shared tables instead of copying the row.
const ResourceStatsDefault& ResourcesDataManager::GetResStatsDefault(ResourceType type) {
    const FirebaseCommonData& tables = PullSourceManager::commonData;
    if (type == ResourceType::iron) return tables.protectResStats;
    return type == ResourceType::blood ? tables.bloodResStats : tables.speedUpResStats;
}

Number ResourcesDataManager::ResourcePrice(int resourceAmount, ResourceType type) {
    // Widened before multiplying: 3000000 units at 1000 each cost 3000000000, which is more than
    // an int holds.
    return WholeNumber(std::int64_t{resourceAmount} * GetResStatsDefault(type).resourcePriceCoeff);
}

Number ResourcesDataManager::UpgradeHousePrice(CurrencyType currencyType, ResourceHouseType type) {
    return ConstructionUpgradePrice(GetResStatsDefault(type), data.UpgradeNumber(type), currencyType);
}

void ResourcesDataManager::DecreaseResourceOfflineTime(int second) {
    for (const ResourceHouseType type : kEnumValues<ResourceHouseType>) {
        // One subtraction covers the whole absence: 60 seconds cost sixty times the drain of one,
        // at the present number of factories.
        for (ResourceHouseData& house : data.Houses(type))
            ResourcesData::SubtractResourceValue(house, ResourcesData::DecreaseResource(house, second));
    }
    // Raised once all houses are drained, so that listeners don't see a mix of old and new stocks.
    AfterInitResource();
}

void ResourcesDataManager::RunBlood() {
    const int seconds = SecondsLeft(data.hospital);
    if (seconds == 0) {
        // An earlier countdown may still be running; with nothing left to drain it has to end
        // along with the effect.
        bloodClock.StopClock();
        return data.SetEffectResHouse(ResourceHouseType::Hospital, false);
    }
    // Fixed for the whole countdown, like the starting time. A change of either takes effect when
    // this is called again.
    const int step = ResourcesData::DecreaseResource(data.hospital, 1);
    const auto onTick = [this, seconds, step](int secondsLeft) {
        // The first drain falls on the first tick below the starting value, and it precedes the
        // event, so listeners find the stock already reduced.
        if (secondsLeft < seconds) ResourcesData::SubtractResourceValue(data.hospital, step);
        OnTimeUpdateBlood(secondsLeft);
    };
    // Set on every restart, which also brings in the effect of a level gained since the last one.
    data.SetEffectResHouse(ResourceHouseType::Hospital, true);
    bloodClock.StartClockDown(seconds, true, onTick,
                              [this] { data.SetEffectResHouse(ResourceHouseType::Hospital, false); });
}

int ResourcesDataManager::TotalIron() const {
    // Summed in 64 bits and clamped at the end, since several large stocks together could overflow
    // an int.
    std::int64_t total = 0;
    for (const ResourceHouseData& house : data.barriers) total += house.currentValue.IntValue();
    for (const ResourceHouseData& house : data.securities) total += house.currentValue.IntValue();
    return SaturateToInt(total);
}

void ResourcesDataManager::SubtractIron(int amount) {
    for (const ResourceHouseType type : {ResourceHouseType::Barrier, ResourceHouseType::Security}) {
        for (ResourceHouseData& house : data.Houses(type)) {
            if (amount <= 0) return;
            // Read before the subtraction, because what the house lacked passes to the next: 50
            // against a stock of 30 leaves 20. A house with enough brings the amount to zero or
            // below, which ends the loop. Whatever remains after the last tower is dropped.
            const int held = house.currentValue.IntValue();
            ResourcesData::SubtractResourceValue(house, amount);
            amount -= held;
        }
    }
}

int ResourcesDataManager::MinTimeResource() const {
    if (LoadSceneManager::CurrentScene() != SceneName::MainMenu) return -1;
    // A running blood clock knows the time left; otherwise it is worked out from the stock.
    const int blood = bloodClock.IsRunning() ? bloodClock.CurrentTime() : SecondsLeft(data.hospital);
    return std::min({SecondsLeft(data.normalHouse), SecondsLeft(data.turbine), SecondsLeft(data.garage), blood});
}

}  // namespace wk
