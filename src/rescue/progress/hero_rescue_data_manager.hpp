// The rescue turns and reward tracks.
#pragma once

#include "engine/core/component.hpp"
#include "rescue/data/hero_rescue_data.hpp"

namespace wk {

class HeroRescueDataManager : public Singleton<HeroRescueDataManager> {
public:
    HeroRescueData data;
};

}  // namespace wk
