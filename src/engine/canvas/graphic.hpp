// A canvas element that fills its node's rectangle. By itself it is invisible: a bare surface for touches.
#pragma once

#include "engine/render/drawable.hpp"

namespace wk {

class Graphic : public Drawable {
public:
    bool raycastTarget = false;
    float raycastPadding = 0;  // widens the touchable rectangle on every side

    Rect Bounds(const DrawState& state) const override { return state.rect; }
    void Draw(Batcher&, const DrawState&) const override {}
    bool IsHit(Vec2 point, const DrawState& state) const override {
        const Vec2 padding{raycastPadding, raycastPadding};
        return raycastTarget && Rect{state.rect.min - padding, state.rect.max + padding}.Contains(point);
    }
};

}  // namespace wk
