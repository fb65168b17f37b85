// The five resources, and the saved stock and level of each house that stores one.
#pragma once

#include <array>
#include <span>

#include "engine/serial/describe.hpp"
#include "foundation/number/number.hpp"

namespace wk {

WK_ENUM(ResourceType, food, electric, oil, blood, iron)
WK_ENUM(ResourceHouseType, House, Turbine, Garage, Hospital, Security, Barrier)

// The two lists run side by side as far as iron, which the last two kinds of house share.
constexpr ResourceType ResourceOf(ResourceHouseType type) {
    return type < ResourceHouseType::Security ? static_cast<ResourceType>(type) : ResourceType::iron;
}

struct ResourceHouseData {
    ResourceType resourceType = ResourceType::food;
    int upgradeNumber = 0;  // the level shown is one more
    Number currentValue = {};

    WK_FIELDS(ResourceHouseData, resourceType, upgradeNumber, currentValue)
};

struct ResourcesData {
    ResourceHouseData normalHouse;
    ResourceHouseData turbine;
    ResourceHouseData garage;
    ResourceHouseData hospital;
    std::array<ResourceHouseData, 3> securities;
    std::array<ResourceHouseData, 4> barriers;

    void SetupDefault() {
        normalHouse = {ResourceType::food};
        turbine = {ResourceType::electric};
        garage = {ResourceType::oil};
        hospital = {ResourceType::blood};
        securities.fill({ResourceType::iron});
        barriers.fill({ResourceType::iron});
    }

    // One house, or all the towers or all the barriers, which share a level.
    std::span<ResourceHouseData> Houses(ResourceHouseType type);
    int UpgradeNumber(ResourceHouseType type);
    void UpgradeResourceHouse(ResourceHouseType type);
    // Switches the house's buff on or off. The iron houses have none.
    void SetEffectResHouse(ResourceHouseType type, bool isRun);

    // `delta` looks that many levels ahead.
    static float EffectCoeff(const ResourceHouseData& house, int delta);
    static Number CalculateResourceCapacity(const ResourceHouseData& house, int delta);

    // What drains in that time. Only the hospital's does not grow with the number of factories.
    static int DecreaseResourceEnergyHouse(ResourceType type, int second);
    static int DecreaseResourceIronHouse(ResourceType type, int second);
    static int DecreaseResourceHospital(ResourceType type, int second);
    // Whichever of the three applies to the house.
    static int DecreaseResource(const ResourceHouseData& house, int second);

    // The seconds that a stock lasts, rounded up; 0 when nothing drains.
    static int MaxTimeHouse(const Number& capacity, int decreaseValuePerSecond);
    static int CurrentTime(const ResourceHouseData& house, int decreaseValuePerSecond);

    // These stop at the capacity and at zero. The house on the map announces the change.
    static void AddResourceValue(ResourceHouseData& house, const Number& value);
    static void SubtractResourceValue(ResourceHouseData& house, int value);

    WK_FIELDS(ResourcesData, normalHouse, turbine, garage, hospital, securities, barriers)
    bool AfterRead();
};

}  // namespace wk
