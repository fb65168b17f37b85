// The five resources, and the saved stock and level of each house that stores one.
#pragma once

#include <array>

#include "engine/serial/describe.hpp"
#include "foundation/number/number.hpp"

namespace wk {

WK_ENUM(ResourceType, food, electric, oil, blood, iron)
WK_ENUM(ResourceHouseType, House, Turbine, Garage, Hospital, Security, Barrier)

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

    WK_FIELDS(ResourcesData, normalHouse, turbine, garage, hospital, securities, barriers)
};

}  // namespace wk
