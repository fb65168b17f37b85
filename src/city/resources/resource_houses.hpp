// The three families of resource house, which differ in how they drain.
#pragma once

#include "city/resources/resource_house_manager_base.hpp"
#include "foundation/time/clock_manager.hpp"

namespace wk {

// Drains by a clock of its own, the faster the more factories there are.
class FactoryFedHouse : public ResourceHouseManagerBase {
public:
    using ResourceHouseManagerBase::ResourceHouseManagerBase;

private:
    void OnCreate() override;
    void RunResource() override;
    void Drain();

    ClockManager clock{*this, true};
};

// The house, the wind turbine and the garage: each speeds up the factories while it holds anything.
class EnergyHouseMainMapManager final : public FactoryFedHouse {
public:
    using FactoryFedHouse::FactoryFedHouse;
};

// The towers and the barriers, which only keep iron for the wall.
class SecurityMainMapManager final : public FactoryFedHouse {
public:
    using FactoryFedHouse::FactoryFedHouse;

    std::vector<TextData> ListDes() const override;
    std::vector<UpgradeDetail> UpgradedDetail() const override { return {CapacityDetail()}; }
};

// Follows the blood clock, which outlives the city.
class HospitalMainMapManager final : public ResourceHouseManagerBase {
public:
    using ResourceHouseManagerBase::ResourceHouseManagerBase;

private:
    void OnCreate() override;
    void RunResource() override;
    void OnUpdateTime(int second);
};

}  // namespace wk
