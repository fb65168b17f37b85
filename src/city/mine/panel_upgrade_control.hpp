// The hub that the upgrade screens hang on, and the steps in which they sell levels.
#pragma once

#include <array>

#include "ui/panel/full_size_panel.hpp"

namespace wk {

class PanelUpgradeControl : public Singleton<PanelUpgradeControl, FullSizePanel> {
public:
    static constexpr std::array<int, 4> multipleUpgradeCoeff = {1, 10, 20, 50};

    // Lies over the foot of the hub's screens. One that has no room for it hides it as it shows.
    Ref<KitButton> bannerBtn;

private:
    void OnBuild() override;
    void OnCreate() override;
};

}  // namespace wk
