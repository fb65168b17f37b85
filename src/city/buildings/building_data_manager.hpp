// The special buildings that stand in the city, and their levels.
#pragma once

#include "city/data/building_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

class BuildingDataManager : public Singleton<BuildingDataManager> {
public:
    BuildingData data;
};

}  // namespace wk
