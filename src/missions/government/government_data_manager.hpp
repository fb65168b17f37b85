// The government quiz's stocks and turns.
#pragma once

#include "engine/core/component.hpp"
#include "missions/data/government_data.hpp"

namespace wk {

class GovernmentDataManager : public Singleton<GovernmentDataManager> {
public:
    GovernmentData data;
};

}  // namespace wk
