// One coat of the city's ground: tinted slabs that lie along the streets' grid, and the pictures strewn on them.
#pragma once

#include <vector>

#include "engine/render/drawable.hpp"

namespace wk {

// Its node belongs at the world's origin, and holds nothing else.
class GroundPainter : public Drawable {
public:
    explicit GroundPainter(Sorting place) { sorting = place; }

    // In the units of the grid.
    void AddSlab(const Rect& area, float cornerRadius, Color tint);
    void AddDecal(Sprite sprite, Vec2 worldPosition);

    void Draw(Batcher& batcher, const DrawState& state) const override;

private:
    struct Slab {
        Rect area;
        float cornerRadius;
        Color tint;
        Rect worldBounds;
    };
    struct Decal {
        Sprite sprite;
        Affine place;
        Rect worldBounds;
    };

    void OnBuild() override;

    Sprite slabSprite;
    std::vector<Slab> slabs;
    std::vector<Decal> decals;
};

}  // namespace wk
