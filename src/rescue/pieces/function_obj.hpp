// A marker on the hero's way ("Function hero") or a power pick-up ("Power"): what the hero does on meeting it.
#pragma once

#include "engine/core/component.hpp"

namespace wk {

class FunctionObj : public Component {
public:
    enum class Type { None = 0, Jump = 1, Move = 2, Stop = 3, ChangeDirAndStop = 4, ChangeDir = 5 };

    int step = 0;  // its place in the map's order, from 0; pick-ups ignore it
    Type functionType = Type::None;

    int Step() const { return step; }
    Type FunctionType() const { return functionType; }
};

}  // namespace wk
