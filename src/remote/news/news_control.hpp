// Tells of an update in the city's settings, and pays its diamonds once for each player and version.
#pragma once

#include "engine/core/component.hpp"
#include "foundation/number/number.hpp"

namespace wk {

class NewsControl : public Component {
private:
    void OnCreate() override;
    void OnStart() override { InitNew(); }

    void InitNew();
    void OpenNewsDialog();
    void SetupNewsDialog();
    void ClaimReward() const;

    Number diamond;
};

}  // namespace wk
