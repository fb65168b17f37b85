// The special buildings that stand in the city, their effects and their prices.
#pragma once

#include "city/data/building_data.hpp"
#include "city/data/construction_stats.hpp"
#include "engine/core/component.hpp"
#include "foundation/number/currency.hpp"

namespace wk {

class Buff;

class BuildingDataManager : public Singleton<BuildingDataManager> {
public:
    static inline Event<BuildingType> OnTwBuild;
    static inline Event<> OnAllDeaultBuilt;

    BuildingData data;

    // The two buildings that cannot be upgraded have no row and no buff, and report the barrack's slot.
    static const BuildingStats* GetBuildingStats(BuildingType type);
    static Buff* BuffOf(BuildingType type);
    static int GetIndexUpgradeBuilding(BuildingType type);

    // The event tree never is: it comes and goes with its event.
    bool IsBuilt(BuildingType type) const { return type != BuildingType::Event && data.isBuilt[Index(type)]; }
    bool IsAllDefaultBuilt() const;
    void SetBuildingDoneData(BuildingType type);
    // In diamonds or potions; 0 in anything else.
    Number UpgradePrice(CurrencyType currencyType, BuildingType type) const;

private:
    void OnCreate() override;
    void InitBuff() const;
};

}  // namespace wk
