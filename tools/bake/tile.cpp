/*
 * Draws a picture, cuts it to what is worth keeping, surrounds it with a gutter and packs the
 * pixels for an atlas. MakeTile asks the cache first and hands it DrawTile as the way to make the
 * bytes. Those bytes are a Frame record followed by the compressed pixels, and MakeTile splits
 * them again in that order.
 */
#include "bake/tile.hpp"

#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>

#include "bake/bytes.hpp"

namespace wk::bake {
namespace {

// Raise it when the same picture should give a different tile.
constexpr int kTileVersion = 1;

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Undoes premultiplied alpha, rounding to nearest: a channel of 64 under alpha 128 gives (64 * 255
// + 64) / 128 = 128. Zero alpha returns early, as it would divide by zero, and the cap at 255
// catches a channel larger than its alpha.
Rgba Straight(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255u, (((argb >> shift) & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

PixelRect Trimmed(const Image& image) {
    // A clear rim lets the edge of a turned or shrunken sprite fade out before its quad ends.
    constexpr int kRim = 2;
    const PixelRect drawn = DrawnBounds(image);
    // The rim stops at the picture's sides: drawing that starts at x = 1 gives left = 0, not -1.
    const int left = std::max(0, drawn.x - kRim), top = std::max(0, drawn.y - kRim);
    return {left, top, std::min(image.width, drawn.x + drawn.width + kRim) - left,
            std::min(image.height, drawn.y + drawn.height + kRim) - top};
}

// Gives clear pixels the colour of the nearest drawn one, or filtering would darken every edge.
void Bleed(std::vector<Rgba>& pixels, int width, int height) {
    constexpr int kReach = 2 * Tile::kGutter;
    std::vector<bool> coloured(pixels.size());
    std::vector<int> front;
    for (int at = 0; at < width * height; ++at)
        if ((coloured[at] = pixels[at].a > 0)) front.push_back(at);
    // Each step moves the colour one pixel outwards. A pixel is marked as soon as it is reached,
    // so the nearest front wins and later ones leave it alone.
    for (int step = 0; step < kReach; ++step) {
        std::vector<int> next;
        for (const int from : front) {
            const auto spread = [&](bool inside, int to) {
                if (!inside || coloured[to]) return;
                coloured[to] = true;
                // Alpha stays 0, so the pixel is still clear and only lends its colour to
                // filtering.
                pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
                next.push_back(to);
            };
            // The column tests keep the spread from wrapping round to the neighbouring row, which
            // lies next to it in the flat array.
            spread(from % width > 0, from - 1);
            spread(from % width < width - 1, from + 1);
            spread(from >= width, from - width);
            spread(from < width * (height - 1), from + width);
        }
        front = std::move(next);
    }
}

std::string DrawTile(const Picture& picture) {
    const Image image = picture.draw();
    // A picture with a border keeps its full size, clear edges included; others are trimmed.
    const PixelRect kept = picture.border.IsEmpty() ? Trimmed(image) : PixelRect{0, 0, image.width, image.height};
    const int width = Tile::Padded(kept.width), height = Tile::Padded(kept.height);
    std::vector<Rgba> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    // The gutter repeats the edge, so pictures that fill their box meet without a seam.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(Straight(image.At(kept.x + std::clamp(x - Tile::kGutter, 0, kept.width - 1),
                                               kept.y + std::clamp(y - Tile::kGutter, 0, kept.height - 1))));
    Bleed(pixels, width, height);

    std::string bytes;
    AppendRecord(bytes, Tile::Frame{image.width, image.height, kept});
    return bytes + Compress({reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Rgba)});
}

}  // namespace

std::string Tile::Pixels() const {
    // The buffer is sized from the frame, so frame and compressed pixels must come from the same
    // tile.
    std::string pixels(static_cast<std::size_t>(Width()) * Height() * sizeof(Rgba), '\0');
    ZSTD_decompress(pixels.data(), pixels.size(), compressed.data(), compressed.size());
    return pixels;
}

// Whether the border is empty belongs in the key because it decides if DrawTile trims.
std::string TileKey(const Picture& picture) {
    return fmt::format("tile {} {} {}", kTileVersion, picture.border.IsEmpty(), picture.fingerprint);
}

Tile MakeTile(const Picture& picture, const Cache& cache) {
    const std::string key = TileKey(picture);
    const std::string stored = cache.Get(key, [&] { return DrawTile(picture); });
    std::string_view bytes = stored;
    const auto frame = TakeRecord<Tile::Frame>(bytes);
    return {frame, key, std::string(bytes)};
}

std::string Compress(std::string_view bytes) {
    // The bound covers the worst case, so the packed bytes fit even when they do not shrink; the
    // string is then cut to the size really written.
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), ZSTD_CLEVEL_DEFAULT));
    packed.shrink_to_fit();
    return packed;
}

}  // namespace wk::bake
