// The crate of gold that a train or the helicopter leaves on the map.
#pragma once

#include "engine/core/node.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {

class MapGift : public Click2dItem {
public:
    // Hides the crate and sends its gold flying to the purse.
    void Collect();

private:
    void OnBuild() override;
    void OnUpdate() override;

    Ref<Node> bubble;
};

}  // namespace wk
