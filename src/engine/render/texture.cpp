#include "engine/render/texture.hpp"

#include <array>
#include <bit>

#include "engine/render/pixel.hpp"

namespace wk {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are read as words with red in the low byte");
static_assert(1 << (Texture::kLevels - 1) <= AtlasPage::kAlignment);

// Weighted by alpha, so that the colour of clear pixels does not seep into an edge.
std::uint32_t Average(const std::array<std::uint32_t, 4>& block) {
    if (block[0] == block[1] && block[0] == block[2] && block[0] == block[3]) return block[0];
    std::uint32_t alpha = 0;
    for (const std::uint32_t pixel : block) alpha += AlphaOf(pixel);
    const std::uint32_t total = alpha > 0 ? alpha : 4;
    const auto channel = [&](int index) {
        std::uint32_t sum = total / 2;
        for (const std::uint32_t pixel : block) sum += ChannelOf(pixel, index) * (alpha > 0 ? AlphaOf(pixel) : 1);
        return sum / total;
    };
    return PackPixel(channel(0), channel(1), channel(2), (alpha + 2) / 4);
}

Bitmap Halved(const Bitmap& source) {
    Bitmap half(source.width / 2, source.height / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t* upper = source.Row(2 * y);
        const std::uint32_t* lower = source.Row(2 * y + 1);
        std::uint32_t* out = half.Row(y);
        for (int x = 0; x < half.width; ++x, upper += 2, lower += 2)
            out[x] = Average({upper[0], upper[1], lower[0], lower[1]});
    }
    return half;
}

// Row by row, so that a large page never stands in memory at more than the size it is drawn at.
Bitmap Decoded(const AtlasPage& page, int level) {
    Bitmap bitmap(page.Width() >> level, page.Height() >> level);
    Bitmap band(page.Width(), 1 << level);
    int row = 0;
    page.DecodeBands(std::as_writable_bytes(std::span(band.pixels)), [&] {
        Bitmap line = band;
        while (line.height > 1) line = Halved(line);
        std::ranges::copy(line.pixels, bitmap.Row(row++));
    });
    return bitmap;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Texture& Texture::OfPage(const AtlasPage& page, int level) {
    using Levels = std::array<Texture, kLevels>;
    if (!page.texture) page.texture = std::make_shared<Levels>();
    Texture& texture = (*static_cast<Levels*>(page.texture.get()))[level];
    texture.page_ = &page;
    texture.level_ = level;
    return texture;
}

const Bitmap& Texture::Pixels() {
    if (page_ && pixels_.pixels.empty()) pixels_ = Decoded(*page_, level_);
    return pixels_;
}

Bitmap& Texture::Edit(const PixelRect& area) {
    changed_ = HasChanged() ? Union(changed_, area) : area;
    return pixels_;
}

void Texture::MarkUploaded() {
    changed_ = {};
    if (page_) pixels_ = {};
}

}  // namespace wk
