#include "story/guide/target_area.hpp"

#include "engine/core/camera.hpp"
#include "engine/render/picking.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/widgets/button.hpp"

namespace wk {
namespace {

// A picture on the map has its pivot on the ground, so it is not centred on its node.
Rect WorldArea(const Node& target) {
    if (target.Get<Button>()) return target.WorldRect();
    if (const auto* picture = target.GetInChildren<SpriteRenderer>(); picture && picture->sprite) {
        const Sprite& sprite = picture->sprite;
        const Vec2 pivot = sprite.Size() * sprite.Pivot();
        const Rect drawn{(sprite.Quad().min - pivot) / kPixelsPerUnit, (sprite.Quad().max - pivot) / kPixelsPerUnit};
        return picture->node().LocalToWorld().Bounds(drawn);
    }
    const auto* hitArea = target.Get<HitArea>();
    return hitArea ? target.LocalToWorld().Bounds(hitArea->Bounds()) : target.WorldRect();
}

}  // namespace

Placement PlacementOver(const Node& target) {
    const Rect area = Screen::CanvasRootToWorld().Inverse().Bounds(WorldArea(target));
    const Vec2 centre = area.At({0.5f, 0.5f});
    return at::Centre(centre.x, centre.y, area.Size().x, area.Size().y);
}

}  // namespace wk
