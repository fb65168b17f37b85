// The player's tech cards and the research machine's turns.
#pragma once

#include "city/data/techs_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

class TechDataManager : public Singleton<TechDataManager> {
public:
    TechsData data;
};

}  // namespace wk
