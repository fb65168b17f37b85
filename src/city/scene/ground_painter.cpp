/*
 * Stores slabs and decals, and draws those that overlap the view. The node's GridSpace makes
 * everything it draws pass through kGridToWorld, so slabs are kept in grid units and come out
 * slanted along the streets. Decals are given in world units and have that transform undone in
 * advance, so they stay upright. Within one painter the slabs come first, in the order they were
 * added, and the decals lie on top of them.
 */
#include "city/scene/ground_painter.hpp"

#include <array>

#include "city/scene/city_map.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/node.hpp"
#include "engine/render/batcher.hpp"

namespace wk {
namespace {

// The slab's picture is a white rounded square in a thin margin.
constexpr float kSlabSize = 96;
constexpr float kSlabMargin = 4;
constexpr float kSlabRadius = 26;
constexpr float kSlabCorner = kSlabMargin + kSlabRadius;
constexpr std::array kSlabCuts{0.0f, kSlabCorner, kSlabSize - kSlabCorner, kSlabSize};

class GridSpace : public DrawScope {
    void Apply(DrawState& state) const override { state.toScreen = state.toScreen * CityMap::kGridToWorld; }
};

// Where the picture's cuts fall along one side of a slab. The margin is scaled with the corner:
// from 0 to 10 with a radius of 0.26 it is 0.04, and the cuts are -0.04, 0.26, 9.74 and 10.04. A
// side shorter than two radii would make the middle cuts cross.
std::array<float, 4> Cuts(float from, float to, float radius) {
    const float margin = radius * kSlabMargin / kSlabRadius;
    return {from - margin, from + radius, to - radius, to + margin};
}

}  // namespace

void GroundPainter::OnBuild() {
    node().Add<GridSpace>();
    slabSprite = Resources::LoadSprite("Textures/City/slab");
}

void GroundPainter::AddSlab(const Rect& area, float cornerRadius, Color tint) {
    slabs.push_back({area, cornerRadius, tint, CityMap::kGridToWorld.Bounds(area)});
}

void GroundPainter::AddDecal(Sprite sprite, Vec2 worldPosition) {
    const Affine toWorld = Affine::From(worldPosition, 0, Vec2{1, 1} / kSpriteUnitsPerWorldUnit);
    const Vec2 pivot = sprite.Size() * sprite.Pivot();
    // Taken before the sprite is moved from below. Subtracting the pivot puts that point of the
    // picture on worldPosition.
    const Rect bounds = toWorld.Bounds({sprite.Quad().min - pivot, sprite.Quad().max - pivot});
    // GridSpace applies kGridToWorld again when drawing, and the inverse here cancels it.
    decals.push_back({std::move(sprite), CityMap::kGridToWorld.Inverse() * toWorld, bounds});
}

void GroundPainter::Draw(Batcher& batcher, const DrawState&) const {
    const Rect view = Screen::WorldView();
    // The copy of the page that the town's other pictures use, however far a slab is stretched.
    const float gridUnit = CityMap::kGridToWorld.xAxis.Length();
    const Brush brush = batcher.BrushFor(slabSprite, 1 / (kSpriteUnitsPerWorldUnit * gridUnit));
    for (const Slab& slab : slabs) {
        if (!slab.worldBounds.Overlaps(view)) continue;
        const auto xs = Cuts(slab.area.min.x, slab.area.max.x, slab.cornerRadius);
        const auto ys = Cuts(slab.area.min.y, slab.area.max.y, slab.cornerRadius);
        // Nine parts: the corners keep their proportions, while the edges and the middle stretch
        // to fill the area.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                batcher.AddPart(brush, {{kSlabCuts[x], kSlabCuts[y]}, {kSlabCuts[x + 1], kSlabCuts[y + 1]}},
                                {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, slab.tint);
    }
    for (const Decal& decal : decals)
        if (decal.worldBounds.Overlaps(view)) batcher.AddSprite(decal.sprite, decal.place);
}

}  // namespace wk
