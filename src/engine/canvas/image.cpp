/*
 * Turns an image's settings into textured parts or wedges for the batcher. Draw settles the box
 * and the filled part of it, then takes one of four paths: a partial radial fill, tiles, nine
 * slices or a single part. The helpers work in two spaces, sprite units for what is sampled and
 * canvas units for where it goes.
 */
#include "engine/canvas/image.hpp"

#include "engine/core/node.hpp"
#include "engine/render/batcher.hpp"

namespace wk {
namespace {

constexpr float kHalfTurn = 180;
// Smaller tiles would be a blur of thousands of quads.
constexpr float kMinTileSize = 4;

bool IsRadial(Fill fill) { return fill >= Fill::RadialTop; }

// Draw has already turned away amounts of 0 and below. Fills that are not bars come back whole.
Rect BarPart(const Rect& rect, Fill fill, float amount) {
    if (amount >= 1) return rect;
    switch (fill) {
        case Fill::FromLeft: return {rect.min, rect.At({amount, 1})};
        case Fill::FromRight: return {rect.At({1 - amount, 0}), rect.max};
        case Fill::FromBottom: return {rect.min, rect.At({1, amount})};
        case Fill::FromTop: return {rect.At({0, 1 - amount}), rect.max};
        default: return rect;
    }
}

float StartAngle(Fill fill) {
    switch (fill) {
        case Fill::RadialTop: return 90;
        case Fill::RadialLeft: return 180;
        case Fill::RadialBottom: return 270;
        default: return 0;
    }
}

Rect FitInside(const Rect& box, Vec2 size) {
    return Rect::Around(box.Centre(), size * std::min(box.Size().x / size.x, box.Size().y / size.y));
}

// How much the borders must shrink along each axis to fit.
Vec2 BorderRoom(const SliceBorder& border, Vec2 size, float scale) {
    // Without borders the comparison fails, so nothing is divided by zero.
    const auto room = [&](float length, float borders) { return borders * scale > length ? length / borders : scale; };
    return {room(size.x, border.left + border.right), room(size.y, border.bottom + border.top)};
}

// The corners of a three by three grid, along its diagonal.
std::array<Vec2, 4> SliceLines(const Rect& rect, const SliceBorder& border, Vec2 scale) {
    const Vec2 low = rect.min + Vec2{border.left, border.bottom} * scale;
    const Vec2 high = rect.max - Vec2{border.right, border.top} * scale;
    // If rounding or overlapping borders put the high line before the low one, the middle cell
    // becomes empty rather than inverted.
    return {rect.min, low, {std::max(low.x, high.x), std::max(low.y, high.y)}, rect.max};
}

// A small box shrinks the borders evenly, so corners stay round. A nearly empty bar only squeezes its caps.
void DrawSliced(Batcher& batcher, const Sprite& sprite, const Rect& box, const Rect& filled, float sliceScale) {
    // Measured on the whole box, so corners keep their scale while a bar empties. With borders of
    // 20 on each side, a 100 by 30 box at scale 1 gives min(1, 0.75).
    const Vec2 room = BorderRoom(sprite.Border(), box.Size(), sliceScale);
    const float scale = std::min(room.x, room.y);
    const Brush brush = batcher.BrushFor(sprite, scale);
    const auto from = SliceLines({{}, sprite.Size()}, sprite.Border(), {1, 1});
    // Filled to a width of 15, that box squeezes its caps to 15 / 40 = 0.375 across and keeps 0.75
    // upright.
    const auto to = SliceLines(filled, sprite.Border(), BorderRoom(sprite.Border(), filled.Size(), scale));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Borders may meet, and then the line between them is what stretches.
            constexpr float kHairline = 0.01f;
            Rect part = cell(from);
            if (column == 1) part.max.x = std::max(part.max.x, part.min.x + kHairline);
            if (row == 1) part.max.y = std::max(part.max.y, part.min.y + kHairline);
            batcher.AddPart(brush, part, cell(to));
        }
}

void DrawTiled(Batcher& batcher, const Sprite& sprite, const Rect& box, const Rect& filled, float scale) {
    const Vec2 tile = sprite.Size() * scale;
    // This also lets the loops end: with a tile of size 0 the corner would never move.
    if (std::min(tile.x, tile.y) < kMinTileSize) return;
    const Brush brush = batcher.BrushFor(sprite, scale);
    // Counted from the box, not from the filled part, so the pattern stays put as the fill
    // changes.
    const auto corner = [&](int column, int row) { return box.min + tile * Vec2{ToFloat(column), ToFloat(row)}; };
    for (int row = 0; corner(0, row).y < filled.max.y; ++row)
        for (int column = 0; corner(column, 0).x < filled.max.x; ++column) {
            const Vec2 origin = corner(column, row);
            const Rect target = Rect{origin, corner(column + 1, row + 1)}.Intersection(filled);
            batcher.AddPart(brush, {(target.min - origin) / scale, (target.max - origin) / scale}, target);
        }
}

// Sweeps counter-clockwise.
void DrawRadial(Batcher& batcher, const Sprite& sprite, const Rect& whole, const Rect& box, float start, float sweep) {
    const Brush brush = batcher.BrushFor(sprite, box.Size().x / whole.Size().x);
    // Stretched by the box's sides, so that 45 degrees points at a corner even when the box is not
    // square.
    const auto direction = [&](float degrees) { return Affine::From({}, degrees, {1, 1}).xAxis * box.Size(); };
    const Vec2 first = direction(start);
    const Vec2 last = direction(start + sweep);
    // One wedge covers at most half a turn, so 270 degrees become 180 and 90, which meet opposite
    // the first direction.
    batcher.AddWedge(brush, whole, box, first, sweep >= kHalfTurn ? -first : last);
    if (sweep > kHalfTurn) batcher.AddWedge(brush, whole, box, -first, last);
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) node().SetSize(sprite.Size());
}

void Image::Draw(Batcher& batcher, const DrawState& state) const {
    const float amount = fill == Fill::None ? 1 : fillAmount;
    // The negated comparison makes a NaN amount draw nothing too.
    if (!(amount > 0) || state.rect.IsEmpty() || (!sprite && isBlankWithoutSprite)) return;
    const Rect whole{{}, sprite ? sprite.Size() : Vec2{1, 1}};
    const Rect box =
        sprite && preserveAspect && sprite.Border().IsEmpty() ? FitInside(state.rect, whole.Size()) : state.rect;
    const Rect filled = BarPart(box, fill, amount);

    if (IsRadial(fill) && amount < 1) {
        const float sweep = 2 * kHalfTurn * amount;
        // DrawRadial sweeps counter-clockwise, so a clockwise fill begins at its far end: a
        // quarter from the top starts at 90 - 90 = 0 and ends at 90.
        DrawRadial(batcher, sprite, whole, box, StartAngle(fill) - (fillClockwise ? sweep : 0), sweep);
    } else if (sprite && tiled) {
        DrawTiled(batcher, sprite, box, filled, sliceScale);
    } else if (sprite && !sprite.Border().IsEmpty()) {
        DrawSliced(batcher, sprite, box, filled, sliceScale);
    } else {
        // Picture and box are cut by the same amount, so a bar uncovers the picture instead of
        // squeezing it.
        batcher.AddPart(sprite, BarPart(whole, fill, amount), filled);
    }
}

}  // namespace wk
