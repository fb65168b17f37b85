/*
 * Decodes atlas pages into texels at full, half or quarter size and records which part of a bitmap
 * has changed. Pixels decodes a whole level and keeps it until MarkUploaded drops it. Want instead
 * marks tiles, and Wanted decodes the marked ones into a mapping that stays for the texture's
 * life, so each Want has to come before the Wanted whose texels are read. Once whole pixels are
 * held, Want does nothing and Wanted returns those.
 */
#include "engine/render/texture.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <span>

#include "engine/math/scalar.hpp"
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
    // One opaque red pixel among three clear ones has weights that sum to 255, so red is (127 +
    // 255 * 255) / 255 = 255 and alpha is (255 + 2) / 4 = 64. Four clear pixels would divide by
    // zero, so they get equal weights and a total of 4.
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

// Row by row from the top, so that a large page never stands in memory at more than the size it is drawn at. Only the
// rows that `isWanted` are made.
void DecodeRows(const AtlasPage& page, int level, const std::function<bool(int)>& isWanted,
                const std::function<void(int, const Bitmap&)>& take) {
    // One band holds the page rows that make one output row: 4 at level 2, which two halvings
    // bring to 2 and then 1. The same buffer serves every band, so `take` has to copy what it
    // keeps.
    Bitmap band(page.Width(), 1 << level);
    int row = 0;
    page.DecodeBands(std::as_writable_bytes(std::span(band.pixels)), [&] {
        if (isWanted(row)) {
            if (level == 0) {
                take(row, band);
            } else {
                Bitmap line = Halved(band);
                while (line.height > 1) line = Halved(line);
                take(row, line);
            }
        }
        ++row;
    });
}

Bitmap Decoded(const AtlasPage& page, int level) {
    Bitmap bitmap(page.Width() >> level, page.Height() >> level);
    DecodeRows(
        page, level, [](int) { return true; },
        [&](int row, const Bitmap& line) { std::ranges::copy(line.pixels, bitmap.Row(row)); });
    return bitmap;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

// The page's whole size in address space, which the system backs with memory only where texels have been written.
struct Texture::Sparse {
    static constexpr int kTile = 64;
    static constexpr int kDecodesBeforeWhole = 32;
    enum State : std::uint8_t { kClear, kWanted, kDecoded };

    // Partial tiles at the right and bottom count as whole: a width of 100 gives (100 + 63) / 64 =
    // 2 columns, the second with 36 texels in use.
    Sparse(int width, int height)
        : width(width), height(height), columns((width + kTile - 1) / kTile),
          states(static_cast<std::size_t>(columns * ((height + kTile - 1) / kTile)), kClear),
          bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t)) {
        // Anonymous memory starts as zeros, so a tile not yet decoded reads as clear. A failed
        // mapping leaves `texels` null, and Wanted then falls back to whole pixels.
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        texels = memory == MAP_FAILED ? nullptr : static_cast<std::uint32_t*>(memory);
    }
    Sparse(const Sparse&) = delete;
    ~Sparse() {
        if (texels) munmap(texels, bytes);
    }

    const int width;
    const int height;
    const int columns;
    std::vector<State> states;  // of the tiles, row after row
    const std::size_t bytes;
    std::uint32_t* texels;
    bool isWanting = false;
    int decodes = 0;
};

Texture::Texture() = default;
Texture::Texture(Bitmap pixels) : pixels_(std::move(pixels)) {}
Texture::~Texture() = default;

Texture& Texture::OfPage(const AtlasPage& page, int level) {
    using Levels = std::array<Texture, kLevels>;
    // All levels are made at once and held by the page's slot, so the plain pointer back to the
    // page makes no cycle. `level` must be 0 to 2, as the index is unchecked.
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

void Texture::Want(const Rect& uv) {
    if (!page_ || !pixels_.pixels.empty()) return;
    if (!sparse_) sparse_ = std::make_unique<Sparse>(page_->Width() >> level_, page_->Height() >> level_);
    Sparse& sparse = *sparse_;
    if (!sparse.texels) return;
    // A bilinear read takes the texel past each edge, and rounding may take one more.
    constexpr float kReach = 2;
    // Anything outside the page clamps to its edge tiles. On a width of 256, a uv from 0.5 to 0.75
    // reaches from texel 126 to 194, which is tiles 1 to 3.
    const auto tile = [](float texel, int size) {
        return std::clamp(ToInt(std::floor(texel)), 0, size - 1) / Sparse::kTile;
    };
    const int right = tile(uv.max.x * ToFloat(sparse.width) + kReach, sparse.width);
    const int bottom = tile(uv.max.y * ToFloat(sparse.height) + kReach, sparse.height);
    for (int y = tile(uv.min.y * ToFloat(sparse.height) - kReach, sparse.height); y <= bottom; ++y)
        for (int x = tile(uv.min.x * ToFloat(sparse.width) - kReach, sparse.width); x <= right; ++x)
            if (Sparse::State& state = sparse.states[static_cast<std::size_t>(y * sparse.columns + x)];
                state == Sparse::kClear) {
                state = Sparse::kWanted;
                sparse.isWanting = true;
            }
}

TexelView Texture::Wanted() {
    if (!sparse_ || !sparse_->texels || !pixels_.pixels.empty()) {
        const Bitmap& all = Pixels();
        return {all.pixels.data(), all.width, all.height};
    }
    Sparse& sparse = *sparse_;
    if (std::exchange(sparse.isWanting, false)) {
        // A page whose use keeps spreading, as a crowd of animations takes new frames, is decoded whole in the end.
        if (++sparse.decodes == Sparse::kDecodesBeforeWhole)
            std::ranges::replace(sparse.states, Sparse::kClear, Sparse::kWanted);
        const auto statesOf = [&](int row) {
            return std::span(sparse.states)
                .subspan(static_cast<std::size_t>(row / Sparse::kTile * sparse.columns),
                         static_cast<std::size_t>(sparse.columns));
        };
        const auto isWanted = [&](int row) { return std::ranges::count(statesOf(row), Sparse::kWanted) > 0; };
        DecodeRows(*page_, level_, isWanted, [&](int row, const Bitmap& line) {
            const auto states = statesOf(row);
            std::uint32_t* out = sparse.texels + static_cast<std::size_t>(row) * sparse.width;
            for (int x = 0; x < sparse.columns; ++x)
                if (states[x] == Sparse::kWanted) {
                    const int from = x * Sparse::kTile;
                    std::copy_n(line.pixels.data() + from, std::min(Sparse::kTile, sparse.width - from), out + from);
                }
        });
        // Only after the last row: a tile spans up to 64 rows, and `isWanted` would skip the rest
        // of it if it were marked sooner.
        std::ranges::replace(sparse.states, Sparse::kWanted, Sparse::kDecoded);
    }
    return {sparse.texels, sparse.width, sparse.height};
}

Bitmap& Texture::Edit(const PixelRect& area) {
    // An empty area has to be replaced, not joined: Union of {0, 0, 0, 0} with {10, 10, 5, 5}
    // would stretch to {0, 0, 15, 15}.
    changed_ = HasChanged() ? Union(changed_, area) : area;
    return pixels_;
}

// Must follow the copy to the device, as it may empty the bitmap that Pixels returned. A texture
// without a page keeps its pixels, which could not be decoded again.
void Texture::MarkUploaded() {
    changed_ = {};
    if (page_) pixels_ = {};
}

}  // namespace wk
