#include "engine/render/rasteriser.hpp"

#include <algorithm>

#include "engine/render/pixel.hpp"
#include "engine/render/texture.hpp"

// The sanitizers would make every screenshot take seconds. Rows and texels are clamped before they are touched.
#define WK_PIXEL_LOOP __attribute__((no_sanitize("address", "undefined")))

namespace wk {
namespace {

// A pixel spread over four 16-bit lanes, so that one multiplication scales every channel.
using Lanes = std::uint64_t;
constexpr Lanes kLaneMask = 0x00FF00FF00FF00FF;
constexpr Lanes kLaneHalf = 0x0080008000800080;
constexpr Lanes kLaneCarry = 0x0001000100010001;
constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kFullWeight = 256;

// Texel coordinates are fixed point.
constexpr int kFractionBits = 16;
constexpr float kFixedOne = 1 << kFractionBits;

WK_PIXEL_LOOP constexpr Lanes Spread(std::uint32_t pixel) { return (pixel | Lanes{pixel} << 24) & kLaneMask; }
WK_PIXEL_LOOP constexpr std::uint32_t Gather(Lanes lanes) { return static_cast<std::uint32_t>(lanes | lanes >> 24); }
WK_PIXEL_LOOP constexpr std::uint32_t WeightOf(std::uint32_t byte) { return byte + (byte >> 7); }

WK_PIXEL_LOOP constexpr Lanes Mix(Lanes from, Lanes to, std::uint32_t weight) {
    return (from * (kFullWeight - weight) + to * weight + kLaneHalf) >> 8 & kLaneMask;
}

WK_PIXEL_LOOP inline std::uint32_t Tinted(std::uint32_t pixel, std::uint32_t tint) {
    const auto channel = [&](int i) WK_PIXEL_LOOP { return ChannelOf(pixel, i) * (ChannelOf(tint, i) + 1) >> 8; };
    return PackPixel(channel(0), channel(1), channel(2), channel(3));
}

template <Blend kBlend>
WK_PIXEL_LOOP inline std::uint32_t Blended(std::uint32_t under, std::uint32_t over) {
    const std::uint32_t weight = WeightOf(AlphaOf(over));
    if constexpr (kBlend == Blend::Normal) {
        return weight == kFullWeight ? over : Gather(Mix(Spread(under), Spread(over), weight)) | kOpaque;
    } else {
        const Lanes sum = Spread(under) + Mix(0, Spread(over), weight);
        return Gather((sum | (sum >> 8 & kLaneCarry) * 0xFF) & kLaneMask) | kOpaque;
    }
}

struct Sampler {
    const std::uint32_t* texels;
    std::int64_t width;
    std::int64_t height;

    WK_PIXEL_LOOP std::uint32_t Bilinear(std::int64_t u, std::int64_t v) const {
        std::int64_t x = u >> kFractionBits;
        std::int64_t y = v >> kFractionBits;
        std::int64_t right = 1;
        std::int64_t down = width;
        if (x < 0 || x >= width - 1) [[unlikely]] {
            x = x < 0 ? 0 : width - 1;
            right = 0;
        }
        if (y < 0 || y >= height - 1) [[unlikely]] {
            y = y < 0 ? 0 : height - 1;
            down = 0;
        }
        const std::uint32_t* at = texels + y * width + x;
        const std::uint32_t a = at[0], b = at[right], c = at[down], d = at[down + right];
        // Most of our art is flat colour or empty.
        if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) return a;
        const std::uint32_t across = u >> (kFractionBits - 8) & 0xFF;
        const std::uint32_t along = v >> (kFractionBits - 8) & 0xFF;
        return Gather(Mix(Mix(Spread(a), Spread(b), across), Mix(Spread(c), Spread(d), across), along));
    }
};

struct TexelWalk {
    std::int64_t u, v, stepU, stepV;
};

template <Blend kBlend>
WK_PIXEL_LOOP void FillSpan(std::uint32_t* out, int count, std::uint32_t color) {
    for (int i = 0; i < count; ++i) out[i] = Blended<kBlend>(out[i], color);
}

template <Blend kBlend>
WK_PIXEL_LOOP void TextureSpan(std::uint32_t* out, int count, Sampler sampler, TexelWalk walk, std::uint32_t tint) {
    for (int i = 0; i < count; ++i, walk.u += walk.stepU, walk.v += walk.stepV) {
        const std::uint32_t texel = sampler.Bilinear(walk.u, walk.v);
        if (AlphaOf(texel) > 0) out[i] = Blended<kBlend>(out[i], tint == kWhitePixel ? texel : Tinted(texel, tint));
    }
}

// The first pixel whose centre is at or past a coordinate. Quads that share an edge thus share no pixel and miss none.
int FirstPixel(float coordinate, int limit) { return std::clamp(ToInt(std::ceil(coordinate - 0.5f)), 0, limit); }

// Calls `span(x, y, count)` for each row of the quad.
template <class Span>
void Scan(const Quad& quad, const Bitmap& target, const Span& span) {
    struct Edge {
        Vec2 top;
        float bottom;
        float slope;
    };
    std::array<Edge, 4> edges;
    float top = quad[0].position.y;
    float bottom = top;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        Vec2 a = quad[i].position;
        Vec2 b = quad[(i + 1) % quad.size()].position;
        if (b.y < a.y) std::swap(a, b);
        edges[i] = {a, b.y, b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0};
        top = std::min(top, a.y);
        bottom = std::max(bottom, b.y);
    }
    for (int y = FirstPixel(top, target.height), end = FirstPixel(bottom, target.height); y < end; ++y) {
        const float centre = ToFloat(y) + 0.5f;
        float left = std::numeric_limits<float>::max();
        float right = -left;
        for (const Edge& edge : edges) {
            if (centre < edge.top.y || centre >= edge.bottom) continue;
            const float x = edge.top.x + (centre - edge.top.y) * edge.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int x = FirstPixel(left, target.width);
        if (const int count = FirstPixel(right, target.width) - x; count > 0) span(x, y, count);
    }
}

// From pixels to fixed-point texels, solved on the larger half of the quad because clipping can leave slivers.
Affine PixelsToTexels(const Quad& quad, const Bitmap& texture) {
    const auto basis = [&](Vec2 Vertex::* field, int side) {
        return Affine{quad[2].*field - quad[0].*field, quad[side].*field - quad[0].*field, quad[0].*field};
    };
    const auto area = [&](int side) { return std::abs(basis(&Vertex::position, side).Determinant()); };
    const int side = area(1) >= area(3) ? 1 : 3;
    const Vec2 size{ToFloat(texture.width), ToFloat(texture.height)};
    const Affine toTexels = Affine::From(Vec2{-0.5f, -0.5f} * kFixedOne, 0, size * kFixedOne);
    return toTexels * basis(&Vertex::uv, side) * basis(&Vertex::position, side).Inverse();
}

template <Blend kBlend>
void DrawQuad(const Quad& quad, const Bitmap* texture, Bitmap& target) {
    const std::uint32_t tint = quad[0].rgba;
    if (!texture)
        return Scan(quad, target, [&](int x, int y, int count) { FillSpan<kBlend>(target.Row(y) + x, count, tint); });

    // Half a step of the 8-bit weights, so that a picture drawn texel for pixel comes out exact.
    constexpr float kRounding = kFixedOne / kFullWeight / 2;
    const Sampler sampler{texture->pixels.data(), texture->width, texture->height};
    const Affine toTexels = PixelsToTexels(quad, *texture);
    const int stepU = ToInt(std::round(toTexels.xAxis.x));
    const int stepV = ToInt(std::round(toTexels.xAxis.y));
    Scan(quad, target, [&](int x, int y, int count) {
        const Vec2 start = toTexels * Vec2{ToFloat(x) + 0.5f, ToFloat(y) + 0.5f};
        const TexelWalk walk{ToInt(start.x + kRounding), ToInt(start.y + kRounding), stepU, stepV};
        TextureSpan<kBlend>(target.Row(y) + x, count, sampler, walk, tint);
    });
}

}  // namespace

void Rasterise(const Batcher& batcher, Color background, Bitmap& target) {
    std::ranges::fill(target.pixels, ToPixel(background) | kOpaque);
    for (const Batch& batch : batcher.Batches()) {
        const Bitmap* texture = batch.texture ? &batch.texture->Pixels() : nullptr;
        const auto draw = batch.blend == Blend::Normal ? DrawQuad<Blend::Normal> : DrawQuad<Blend::Additive>;
        for (const Quad& quad : batcher.Quads().subspan(batch.firstQuad, batch.quadCount)) draw(quad, texture, target);
    }
}

}  // namespace wk
