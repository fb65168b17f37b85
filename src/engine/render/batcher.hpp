// Turns quads into clipped vertices in pixels, in runs that share a texture and a blend: one draw call each.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/batch_planner.hpp"

namespace wk {

class ConvexPolygon;

struct Vertex {
    Vec2 position;       // pixels from the top left of the viewport
    std::uint32_t rgba;  // red in the low byte
    Vec2 uv;
};

// Convex and of one colour, its texture mapped without perspective. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

// A sprite on the copy of its page that suits the size it is drawn at.
struct Brush {
    Texture* texture = nullptr;  // none for a solid colour
    Rect quad;
    Rect uv;  // `min` goes with `quad.min`
};

class Batcher {
public:
    // For drawables. Everything is in the current space, and a tint multiplies the drawable's own.

    // A whole picture in its own units with its pivot at the origin, moved into the current space by `place`.
    void AddSprite(const Sprite& sprite, const Affine& place = {}, Color tint = kWhite);
    // Stretches `part` of the untrimmed picture (in its units, from the bottom left) over `target`.
    // An empty sprite gives a solid colour.
    void AddPart(const Sprite& sprite, const Rect& part, const Rect& target, Color tint = kWhite);

    // For many parts of one picture, drawn about `stretch` times their own size: they then share a draw call.
    Brush BrushFor(const Sprite& sprite, float stretch) const;
    void AddSprite(const Sprite& sprite, const Brush& brush, const Affine& place, Color tint);
    void AddPart(const Brush& brush, const Rect& part, const Rect& target, Color tint = kWhite);
    // The share of the picture between two directions from the middle of `target`, counter-clockwise and at most
    // half a turn apart.
    void AddWedge(const Brush& brush, const Rect& part, const Rect& target, Vec2 from, Vec2 to);

    // `place` maps the rectangle to pixels, whatever the current space. `uv.min` goes with `rect.min`.
    void AddInPixels(Texture* texture, const Affine& place, const Rect& rect, const Rect& uv, Color tint);

    void SetBlend(Blend blend) { blend_ = blend; }
    // Makes world units the current space, for things that stay behind when their node moves.
    void UseWorldSpace() { toPixels_ = worldToPixels_; }
    const Affine& ToPixels() const { return toPixels_; }
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // For the renderer

    void Begin(const Affine& screenToPixels, const Affine& worldToScreen);
    void Prepare(const Drawable& drawable, const DrawState& state);
    // Gathers each batch's quads.
    void End();
    std::span<const Quad> Quads() const { return quads_; }
    std::span<const Batch> Batches() const { return planner_.batches; }

private:
    void AddPolygon(Texture* texture, ConvexPolygon polygon);
    void Append(Texture* texture, const Quad& quad);
    // `bounds` are the quad's, in pixels.
    void Append(Texture* texture, const Quad& quad, const Rect& bounds);

    Affine screenToPixels_;
    Affine worldToPixels_;
    Affine toPixels_;
    Rect clip_;
    Color tint_;
    Blend blend_ = Blend::Normal;
    struct LastBrush {
        Sprite sprite;
        float pixelsPerUnit = 0;
        Brush brush;
    };

    LastBrush lastBrush_;
    BatchPlanner planner_;
    std::vector<std::pair<int, Quad>> added_;  // in drawing order, each with its batch
    std::vector<Quad> quads_;
};

}  // namespace wk
