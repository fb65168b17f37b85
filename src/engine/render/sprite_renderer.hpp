// A picture in the world, at its own size with its pivot on the node.
#pragma once

#include "engine/render/drawable.hpp"

namespace wk {

class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Sorting place = {}) : sprite(std::move(sprite)) { sorting = place; }

    Sprite sprite;  // none draws nothing
    bool flipX = false;
    bool flipY = false;

    Rect Bounds(const DrawState& state) const override;
    void Draw(Batcher& batcher, const DrawState& state) const override;

private:
    Affine Place(const DrawState& state) const;
};

}  // namespace wk
