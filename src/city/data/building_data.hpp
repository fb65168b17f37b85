// The city's special buildings: which of them stand, and how far each is upgraded.
#pragma once

#include <array>

#include "engine/serial/describe.hpp"

namespace wk {

WK_ENUM(BuildingType, Barrack, TechCenter, Honorable, Survivor, Benefit, Gift, MainBuilding, Event)

struct BuildingData {
    std::array<int, 6> upgradeNumber = {};  // by upgrade slot, which is not the BuildingType
    std::array<bool, 7> isBuilt = {};       // by BuildingType; the event tree has no entry

    void SetupDefault() { upgradeNumber = {}; }

    WK_FIELDS(BuildingData, upgradeNumber, isBuilt)
};

}  // namespace wk
