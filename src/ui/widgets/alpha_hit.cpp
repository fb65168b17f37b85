/*
 * Decodes the sprite's page once into a flag per pixel, then answers touches by mapping the point
 * from the node's rectangle to the sprite, and from there to a pixel.
 */
#include "ui/widgets/alpha_hit.hpp"

#include "engine/core/node.hpp"

namespace wk {
namespace {

// Comes to 25.5, so an alpha byte of 26 is the lowest that counts.
constexpr float kLeastAlpha = 0.1f * 255;
constexpr int kBytesPerPixel = 4;
constexpr int kAlphaByte = 3;

Vec2 FractionOf(const Rect& rect, Vec2 point) {
    return {(point.x - rect.min.x) / rect.Size().x, (point.y - rect.min.y) / rect.Size().y};
}

}  // namespace

void AlphaHit::OnStart() {
    Image* image = node().Get<Image>();
    Require(image && image->sprite, "AlphaHit needs a picture on its node");
    // Otherwise the image itself would still take touches on its transparent parts.
    image->raycastTarget = false;
    sprite = image->sprite;

    const std::vector<std::uint8_t> page = sprite.Page().Decode();
    const PixelRect& pixels = sprite.Pixels();
    for (int y = pixels.y; y < pixels.y + pixels.height; ++y)
        for (int x = pixels.x; x < pixels.x + pixels.width; ++x)
            isSolid.push_back(page[(y * sprite.Page().Width() + x) * kBytesPerPixel + kAlphaByte] >= kLeastAlpha);
}

bool AlphaHit::IsHit(Vec2 point, const DrawState& state) const {
    if (!sprite || state.rect.IsEmpty() || !state.rect.Contains(point)) return false;
    const Vec2 inPicture = FractionOf(state.rect, point) * sprite.Size();
    const Rect& quad = sprite.Quad();
    // The quad may cover only part of the sprite's size; there are no pixels outside it to hit.
    if (!quad.Contains(inPicture)) return false;
    const PixelRect& pixels = sprite.Pixels();
    const Vec2 fraction = FractionOf(quad, inPicture);
    const int x = std::min(ToInt(fraction.x * ToFloat(pixels.width)), pixels.width - 1);
    // Rows are stored from the top, so the fraction is flipped. On the far edge, 1 x 64 gives 64,
    // which is held to 63.
    const int y = std::min(ToInt((1 - fraction.y) * ToFloat(pixels.height)), pixels.height - 1);
    return isSolid[y * pixels.width + x];
}

}  // namespace wk
