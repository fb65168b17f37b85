// The player's progress in the Noel wheel and the monthly companion event.
#pragma once

#include "engine/core/component.hpp"
#include "missions/data/event_data.hpp"

namespace wk {

class EventDataManager : public Singleton<EventDataManager> {
public:
    EventData data;
};

}  // namespace wk
