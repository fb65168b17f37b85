// The stocks and levels of the resource houses.
#pragma once

#include "city/data/resources_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

class ResourcesDataManager : public Singleton<ResourcesDataManager> {
public:
    ResourcesData data;
};

}  // namespace wk
