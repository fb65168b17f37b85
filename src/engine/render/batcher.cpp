/*
 * Turns sprites, stretched parts and wedges into clipped quads in pixels, grouped into batches.
 * Begin sets up a frame's transforms, Prepare sets the space, clip, tint and blend before a
 * drawable adds its quads, and End sorts the result. Whichever way a quad is added, it ends in
 * Append, which gets its batch from the planner and stores the two together. Quads and Batches
 * belong together only after End, as the first quad of each batch is not known earlier.
 */
#include "engine/render/batcher.hpp"

#include <utility>

#include "engine/core/camera.hpp"
#include "engine/render/convex_polygon.hpp"
#include "engine/render/pixel.hpp"
#include "engine/render/texture.hpp"

namespace wk {
namespace {

// Bilinear sampling stays smooth up to about this many texels a pixel; beyond it, the next smaller page is used.
constexpr float kMaxTexelsPerPixel = 1.9f;

Brush MakeBrush(const Sprite& sprite, float pixelsPerUnit) {
    const AtlasPage& page = sprite.Page();
    const PixelRect& pixels = sprite.Pixels();
    const float texelsPerUnit = ToFloat(pixels.width) / sprite.Quad().Size().x;
    // Each level halves the texels. A picture with 2 texels a unit, drawn at 0.5 pixels a unit,
    // has a reach of 0.95, then 1.9, then 3.8, and so takes level 2 if there are that many.
    int level = 0;
    for (float reach = pixelsPerUnit * kMaxTexelsPerPixel; reach < texelsPerUnit && level + 1 < Texture::kLevels;
         reach *= 2)
        ++level;
    // As fractions of the full page, the same coordinates fit each of its smaller copies.
    const Vec2 texel{1 / ToFloat(page.Width()), 1 / ToFloat(page.Height())};
    // Pictures count upwards and page rows downwards, so `uv.min` takes the bottom row.
    const Rect uv{Vec2{ToFloat(pixels.x), ToFloat(pixels.y + pixels.height)} * texel,
                  Vec2{ToFloat(pixels.x + pixels.width), ToFloat(pixels.y)} * texel};
    return {&Texture::OfPage(page, level), sprite.Quad(), uv};
}

// By the longer axis, so that a squashed picture stays sharp along its length.
float ScaleOf(const Affine& transform) {
    return std::sqrt(std::max(Dot(transform.xAxis, transform.xAxis), Dot(transform.yAxis, transform.yAxis)));
}

// Exact at both ends, so that neighbouring slices meet without a seam.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
    const Vec2 t{(point.x - from.min.x) / from.Size().x, (point.y - from.min.y) / from.Size().y};
    return to.min * (Vec2{1, 1} - t) + to.max * t;
}

Rect Remap(const Rect& rect, const Rect& from, const Rect& to) {
    return {Remap(rect.min, from, to), Remap(rect.max, from, to)};
}

struct Patch {
    Rect rect;
    Rect uv;
};

// What is left of a stretched part once the picture's trimmed margins are taken off.
std::optional<Patch> Trim(const Brush& brush, const Rect& part, const Rect& target) {
    if (target.IsEmpty()) return std::nullopt;
    if (!brush.texture) return Patch{target, {}};
    // If part spans 0 to 10, the ink 2 to 8 and the target 0 to 100, the patch covers 20 to 80 and
    // takes the whole of the brush's uv.
    const Rect inked = part.Intersection(brush.quad);
    if (inked.IsEmpty()) return std::nullopt;
    return Patch{Remap(inked, part, target), Remap(inked, brush.quad, brush.uv)};
}

// The corners go round the edge in turn, which ConvexPolygon relies on when it walks from each
// corner to the next.
Quad MakeQuad(const Affine& place, const Rect& rect, const Rect& uv, std::uint32_t rgba) {
    return {{{place * rect.min, rgba, uv.min},
             {place * Vec2{rect.max.x, rect.min.y}, rgba, {uv.max.x, uv.min.y}},
             {place * rect.max, rgba, uv.max},
             {place * Vec2{rect.min.x, rect.max.y}, rgba, {uv.min.x, uv.max.y}}}};
}

}  // namespace

void Batcher::Begin(const Affine& screenToPixels, const Affine& worldToScreen) {
    screenToPixels_ = screenToPixels;
    worldToPixels_ = screenToPixels * worldToScreen;
    added_.clear();
    planner_.Begin(screenToPixels.Bounds({{}, Screen::CanvasSize()}).Size());
}

// A counting sort by batch that keeps the drawing order inside each one.
void Batcher::End() {
    lastBrush_ = {};  // so that it keeps no picture alive
    int first = 0;
    for (Batch& batch : planner_.batches) {
        batch.firstQuad = first;
        // Turns counts into starting places and clears them: counts of 3, 2 and 4 start at 0, 3
        // and 5. The next loop counts up again as it fills.
        first += std::exchange(batch.quadCount, 0);
    }
    quads_.resize(added_.size());
    for (const auto& [index, quad] : added_) {
        Batch& batch = planner_.batches[index];
        quads_[batch.firstQuad + batch.quadCount++] = quad;
    }
}

void Batcher::Prepare(const Drawable& drawable, const DrawState& state) {
    toPixels_ = screenToPixels_ * state.toScreen;
    // The clip is an upright rectangle in pixels, which is what AddPolygon's four cuts assume.
    clip_ = screenToPixels_.Bounds(state.clip);
    tint_ = drawable.color * state.tint.WithAlpha(state.tint.a * state.alpha);
    blend_ = drawable.blend;
}

void Batcher::AddSprite(const Sprite& sprite, const Affine& place, Color tint) {
    if (!sprite || sprite.Quad().IsEmpty()) return;
    // A crowd is mostly one picture at one size.
    const float pixelsPerUnit = ScaleOf(toPixels_ * place);
    if (!(sprite == lastBrush_.sprite && pixelsPerUnit == lastBrush_.pixelsPerUnit))
        lastBrush_ = {sprite, pixelsPerUnit, MakeBrush(sprite, pixelsPerUnit)};
    AddSprite(sprite, lastBrush_.brush, place, tint);
}

void Batcher::AddSprite(const Sprite& sprite, const Brush& brush, const Affine& place, Color tint) {
    // The pivot is a fraction of the untrimmed size: 0.5 across a picture 40 wide moves it 20 to
    // the left.
    const Vec2 pivot = sprite.Size() * sprite.Pivot();
    AddInPixels(brush.texture, toPixels_ * place, {brush.quad.min - pivot, brush.quad.max - pivot}, brush.uv, tint);
}

Brush Batcher::BrushFor(const Sprite& sprite, float stretch) const {
    return sprite ? MakeBrush(sprite, ScaleOf(toPixels_) * stretch) : Brush{};
}

void Batcher::AddPart(const Sprite& sprite, const Rect& part, const Rect& target, Color tint) {
    // The larger stretch decides, so the copy is sharp enough both ways: a 10 by 10 part over 200
    // by 30 counts as 20. The part must have a size, as it is the divisor.
    const float stretch = std::max(target.Size().x / part.Size().x, target.Size().y / part.Size().y);
    AddPart(BrushFor(sprite, stretch), part, target, tint);
}

void Batcher::AddPart(const Brush& brush, const Rect& part, const Rect& target, Color tint) {
    if (const auto patch = Trim(brush, part, target))
        AddInPixels(brush.texture, toPixels_, patch->rect, patch->uv, tint);
}

void Batcher::AddWedge(const Brush& brush, const Rect& part, const Rect& target, Vec2 from, Vec2 to) {
    const auto patch = Trim(brush, part, target);
    if (!patch) return;
    ConvexPolygon polygon(MakeQuad({}, patch->rect, patch->uv, ToPixel(tint_)));
    // Keeps what lies counter-clockwise of `from`, and the next cut what lies clockwise of `to`.
    // From (1, 0) to (0, 1) the normals are (0, 1) and (1, 0), which leaves the upper right
    // quarter.
    polygon.Cut(target.Centre(), {-from.y, from.x});
    polygon.Cut(target.Centre(), {to.y, -to.x});
    // Moved to pixels only after the cuts, because the target and both directions are in the
    // current space.
    for (Vertex& corner : polygon.Corners()) corner.position = toPixels_ * corner.position;
    AddPolygon(brush.texture, polygon);
}

void Batcher::AddInPixels(Texture* texture, const Affine& place, const Rect& rect, const Rect& uv, Color tint) {
    const Rect bounds = place.Bounds(rect);
    const Rect seen = bounds.Intersection(clip_);
    const std::uint32_t rgba = ToPixel(tint_ * tint);
    if (seen.IsEmpty() || AlphaOf(rgba) == 0) return;
    const Quad quad = MakeQuad(place, rect, uv, rgba);
    // A quad wholly inside the clip goes in as it is, without the cost of a polygon.
    if (seen == bounds)
        Append(texture, quad, bounds);
    else
        AddPolygon(texture, ConvexPolygon(quad));
}

void Batcher::AddPolygon(Texture* texture, ConvexPolygon polygon) {
    polygon.Cut(clip_.min, {1, 0});
    polygon.Cut(clip_.min, {0, 1});
    polygon.Cut(clip_.max, {-1, 0});
    polygon.Cut(clip_.max, {0, -1});
    const std::span corners = polygon.Corners();
    // A fan of quads around the first corner, two triangles at a time. Five corners give 0 1 2 3
    // and 0 3 4 4; fewer than three give nothing.
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2)
        Append(texture, {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, corners.size() - 1)]});
}

void Batcher::Append(Texture* texture, const Quad& quad) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [top, bottom] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    Append(texture, quad, {{left, top}, {right, bottom}});
}

void Batcher::Append(Texture* texture, const Quad& quad, const Rect& bounds) {
    // Place also counts the quad, so it must be called once for each one stored, or End's places
    // would not add up.
    added_.emplace_back(planner_.Place(texture, blend_, bounds), quad);
}

}  // namespace wk
