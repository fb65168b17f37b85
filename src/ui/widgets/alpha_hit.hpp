// Takes the touches of the image on its node, but only where the picture is opaque enough to be seen.
#pragma once

#include <vector>

#include "engine/canvas/image.hpp"

namespace wk {

// For a picture that fills its node and stays the same. The shape is read once, at the start.
class AlphaHit : public Graphic {
public:
    bool IsHit(Vec2 point, const DrawState& state) const override;

private:
    void OnStart() override;

    Sprite sprite;
    std::vector<bool> isSolid;  // for each of the sprite's pixels, top row first
};

}  // namespace wk
