// The resource houses' stocks: their prices, their drain while the city is out of sight, and the wall's iron.
#pragma once

#include "city/data/construction_stats.hpp"
#include "city/data/resources_data.hpp"
#include "engine/core/component.hpp"
#include "foundation/number/currency.hpp"
#include "foundation/time/clock_manager.hpp"

namespace wk {

class ResourcesDataManager : public Singleton<ResourcesDataManager> {
public:
    static inline Event<> AfterInitResource;     // the time away from the city has been drained
    static inline Event<int> OnTimeUpdateBlood;  // seconds left
    static inline Event<ResourceHouseType> OnUpgradeResourceHouse;

    ResourcesData data;

    // Iron has no effect.
    static ResourceStats GetResStats(ResourceType type);
    static const ResourceStatsDefault& GetResStatsDefault(ResourceType type);
    static const ResourceStatsDefault& GetResStatsDefault(ResourceHouseType type) {
        return GetResStatsDefault(ResourceOf(type));
    }

    // In gold.
    static Number ResourcePrice(int resourceAmount, ResourceType type);
    // In diamonds or potions; 0 in anything else.
    Number UpgradeHousePrice(CurrencyType currencyType, ResourceHouseType type);

    // Starts the hospital's countdown anew from its stock. Unlike the other houses', it goes on in every scene.
    void RunBlood();

    int TotalIron() const;
    // The barriers are emptied first, then the towers.
    void SubtractIron(int amount);

    // Seconds until the first house other than an iron one runs dry; -1 outside the city.
    int MinTimeResource() const;

private:
    void OnCreate() override;
    void DecreaseResourceOfflineTime(int second);

    ClockManager bloodClock{*this};
};

}  // namespace wk
