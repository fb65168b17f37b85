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

    // The level shown is one more.
    int UpgradeNumber(BuildingType type) const;
    void UpgradeBuilding(BuildingType type);
    // `delta` looks that many levels ahead. 0 for a building without an effect.
    float EffectBuilding(BuildingType type, int delta) const;
    // Writes the effect into the building's buff, whether it stands or not.
    void UpdateEffectBuilding(BuildingType type) const;

    WK_FIELDS(BuildingData, upgradeNumber, isBuilt)
    bool AfterRead();
};

}  // namespace wk
