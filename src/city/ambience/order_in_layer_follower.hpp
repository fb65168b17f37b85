// Gives its node's sprite the drawing order of another, once, as it starts.
#pragma once

#include "engine/core/node.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace wk {

class OrderInLayerFollower : public Component {
public:
    OrderInLayerFollower(SpriteRenderer& layerTracker, int deltaLayer)
        : layerTracker(&layerTracker), deltaLayer(deltaLayer) {}

private:
    void OnStart() override {
        node().Get<SpriteRenderer>()->sorting = {layerTracker->sorting.layer, layerTracker->sorting.order + deltaLayer};
    }

    Ref<SpriteRenderer> layerTracker;
    int deltaLayer;
};

}  // namespace wk
