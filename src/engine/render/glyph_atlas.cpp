/*
 * Rasterises each glyph once for every rounded size, outline, shift and weight, and remembers
 * where it lies. Get turns a request into a key; on a miss, Store copies the font's coverage to a
 * place that ShelfFor finds. A shelf is a strip of one height that fills from left to right, and a
 * sheet fills with shelves from row 0 on. No single place is given back: BeginFrame drops
 * everything at once.
 */
#include "engine/render/glyph_atlas.hpp"

#include "engine/render/pixel.hpp"

namespace wk {
namespace {

constexpr int kSheetSize = 1024;
constexpr std::size_t kMaxSheets = 6;
constexpr int kShelfStep = 8;
// A clear rim inside each quad keeps the edges smooth when it is scaled or turned.
constexpr int kRim = 1;

constexpr std::uint32_t White(std::uint32_t alpha) { return PackPixel(255, 255, 255, alpha); }

std::uint16_t ToSteps(float pixels) { return ToInt(pixels * GlyphAtlas::kStepsPerPixel + 0.5f); }
float ToPixels(std::uint16_t steps) { return ToFloat(steps) / GlyphAtlas::kStepsPerPixel; }

}  // namespace

void GlyphAtlas::BeginFrame() {
    // Checked here alone, so one frame may run past the limit and keep the sheets that its entries
    // point to.
    if (sheets_.size() > kMaxSheets) *this = {};
}

const GlyphAtlas::Entry& GlyphAtlas::Get(FontWeight weight, const GlyphRequest& request) {
    const std::uint16_t size = ToSteps(request.size);
    const std::uint16_t outline = ToSteps(request.outline);
    const std::uint16_t shift = ToSteps(request.shift);
    // The glyph has the top 16 bits, so its number must stay below 65536. A shift is at most 4
    // steps and fits its byte.
    const std::uint64_t key = std::uint64_t(request.glyph) << 48 | std::uint64_t{size} << 32 |
                              std::uint64_t{outline} << 16 | shift << 8 | static_cast<int>(weight);
    const auto [entry, isNew] = entries_.try_emplace(key);
    // The rounded values are rasterised, not the requested ones, because later requests with the
    // same key get this picture too.
    if (isNew)
        entry->second =
            Store(Font::Get(weight).Rasterise({request.glyph, ToPixels(size), ToPixels(outline), ToPixels(shift)}));
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphCoverage& coverage) {
    const int width = coverage.width + 2 * kRim;
    const int height = coverage.height + 2 * kRim;
    if (coverage.alpha.empty() || std::max(width, height) > kSheetSize) return {};

    Shelf& shelf = ShelfFor(width, height);
    const PixelRect area{shelf.free.x, shelf.free.y, width, height};
    shelf.free.x += width;
    shelf.free.width -= width;
    Bitmap& pixels = shelf.sheet->Edit(area);
    for (int y = 0; y < coverage.height; ++y)
        std::ranges::transform(std::span(coverage.alpha).subspan(y * coverage.width, coverage.width),
                               pixels.Row(area.y + kRim + y) + area.x + kRim, White);

    const Vec2 size{ToFloat(width), ToFloat(height)};
    // The rim moves the quad out by a pixel: left 2 and top 10 give a corner at (1, -11).
    const Vec2 fromPen{ToFloat(coverage.left - kRim), ToFloat(-coverage.top - kRim)};
    const Vec2 corner{ToFloat(area.x), ToFloat(area.y)};
    return {shelf.sheet, {fromPen, fromPen + size}, {corner / kSheetSize, (corner + size) / kSheetSize}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    // Glyphs of nearly equal height thus share a shelf: heights 17 to 24 all go on one of 24.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_)
        if (shelf.free.height == shelfHeight && shelf.free.width >= width) return shelf;
    if (sheets_.empty() || usedHeight_ + shelfHeight > kSheetSize) {
        sheets_.push_back(std::make_unique<Texture>(Bitmap(kSheetSize, kSheetSize, White(0))));
        usedHeight_ = 0;
    }
    shelves_.push_back({sheets_.back().get(), {0, usedHeight_, kSheetSize, shelfHeight}});
    usedHeight_ += shelfHeight;
    return shelves_.back();
}

}  // namespace wk
