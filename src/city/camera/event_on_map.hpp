// A surface under the whole map that reports the touches which land on nothing else. It belongs at the world's origin.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class EventOnMap : public Component {
public:
    static inline Event<> OnBeginDrag;
    static inline Event<> OnEndDrag;
    static inline Event<> OnPointerDown;

private:
    void OnStart() override;
};

}  // namespace wk
