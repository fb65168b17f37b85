/*
 * Scales a sprite to the node's unit and mirrors it by a negative scale on a flipped axis. Bounds
 * and Draw both go through Place, so they agree on size and flips.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/batcher.hpp"

namespace wk {

Rect SpriteRenderer::Bounds(const DrawState& state) const {
    if (!sprite) return {};
    const Vec2 pivot = sprite.Size() * sprite.Pivot();
    return Place(state).Bounds({sprite.Quad().min - pivot, sprite.Quad().max - pivot});
}

void SpriteRenderer::Draw(Batcher& batcher, const DrawState& state) const { batcher.AddSprite(sprite, Place(state)); }

Affine SpriteRenderer::Place(const DrawState& state) const {
    const float unit = state.SpriteUnit();
    return Affine::From({}, 0, {flipX ? -unit : unit, flipY ? -unit : unit});
}

}  // namespace wk
