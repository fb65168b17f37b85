// The weeds and stones on the factory slots that the mine has not reached yet.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class VacantLots : public Component {
private:
    void OnBuild() override;
    void OnUpdate() override;

    int cleared = 0;
};

}  // namespace wk
