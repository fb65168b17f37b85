/*
 * Draws batches of quads into a bitmap on the CPU. Rasterise first tells each texture which parts
 * will be read, then passes the quads in batch order to DrawQuad. Scan cuts a quad into rows of
 * pixels, and each row goes to a span function that makes four source pixels at a time and blends
 * them over the target through BlendSpan. Texture positions travel in a TexelWalk, whose steps are
 * worked out once per quad and whose start is worked out afresh for each row.
 */
#include "engine/render/rasteriser.hpp"

#include <algorithm>
#include <cstring>

#include "engine/render/pixel.hpp"
#include "engine/render/texture.hpp"

// The sanitizers would make every screenshot take seconds. Rows and texels are clamped before they are touched.
#define WK_UNCHECKED __attribute__((no_sanitize("address", "undefined")))
#define WK_PIXEL_LOOP WK_UNCHECKED __attribute__((always_inline))

namespace wk {
namespace {

// Four pixels at a time, in the compiler's portable vectors. For arithmetic they are split into red with blue and
// green with alpha, which leaves each channel 16 bits of room.
constexpr int kBlock = 4;
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Coordinates = std::int32_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
using TexelPairs = std::uint64_t __attribute__((vector_size(16)));

constexpr std::uint32_t kOpaque = 0xFF000000;
// The weight that takes a colour whole. It is 256 and not 255 so that a shift by 8 divides by it.
constexpr std::uint32_t kFullWeight = 256;
// Texel coordinates are fixed point.
constexpr int kFractionBits = 16;
constexpr float kFixedOne = 1 << kFractionBits;

// Each pixel is two 16-bit lanes, red under green and blue under alpha, so a mask yields the lower
// pair and a shift the upper.
WK_PIXEL_LOOP Channels RedBlue(Pixels pixels) { return Channels(pixels) & 0xFF; }
WK_PIXEL_LOOP Channels GreenAlpha(Pixels pixels) { return Channels(pixels) >> 8; }
WK_PIXEL_LOOP Pixels Join(Channels redBlue, Channels greenAlpha) { return Pixels(redBlue | greenAlpha << 8); }
// Copies a weight into both lanes of its pixel, so it must fit in 16 bits.
WK_PIXEL_LOOP Channels PerChannel(Pixels weights) { return Channels(weights | weights << 16); }

// The difference may be negative and wrap round, but the sum is at most 255 * 256 + 128, so the
// wrap cancels out in 16 bits. From 200 to 100 at weight 128 gives 38528, which shifts down to
// 150.
WK_PIXEL_LOOP Channels Mix(Channels from, Channels to, Channels weight) {
    return ((from << 8) + (to - from) * weight + 0x80) >> 8;
}

// Adding 1 makes a tint of 255 multiply by 256, which leaves the channel as it was, while 0 still
// gives 0.
WK_PIXEL_LOOP Pixels Tinted(Pixels pixels, Pixels tint) {
    return Join(RedBlue(pixels) * (RedBlue(tint) + 1) >> 8, GreenAlpha(pixels) * (GreenAlpha(tint) + 1) >> 8);
}

template <Blend kBlend>
WK_PIXEL_LOOP Pixels Blended(Pixels under, Pixels over) {
    // Stretches alpha from 0..255 to 0..256: the top bit adds 1 from 128 up, so 255 becomes 256
    // and covers fully.
    const Channels weight = PerChannel((over >> 24) + (over >> 31));
    const auto blend = [&](Channels below, Channels above) WK_PIXEL_LOOP {
        if constexpr (kBlend == Blend::Normal) return Mix(below, above, weight);
        // The sum can reach 510, which the 16-bit lanes hold, and is then cut to 255 so that it
        // cannot spill into the next channel.
        return __builtin_elementwise_min(below + Mix(Channels{}, above, weight), Channels{} + 0xFF);
    };
    return Join(blend(RedBlue(under), RedBlue(over)), blend(GreenAlpha(under), GreenAlpha(over))) | kOpaque;
}

struct Sampler {
    const std::uint32_t* texels;
    int width;
    int height;

    // Whether a coordinate has a texel on either side of it.
    WK_PIXEL_LOOP bool Covers(std::int64_t u, std::int64_t v) const {
        return u >= 0 && v >= 0 && u >> kFractionBits < width - 1 && v >> kFractionBits < height - 1;
    }

    WK_PIXEL_LOOP static Coordinates Clamped(Coordinates at, int size) {
        // The last position that still has a right or lower neighbour. For a size of 4 it is
        // 196607: texel 2 with the largest fraction, so almost wholly texel 3.
        const Coordinates last = Coordinates{} + (((size - 1) << kFractionBits) - 1);
        return __builtin_elementwise_min(__builtin_elementwise_max(at, Coordinates{}), last);
    }

    // The texels at `index`, and those to their right.
    WK_PIXEL_LOOP static std::pair<Pixels, Pixels> Fetch(const std::uint32_t* from, const auto& index) {
        // One read of eight bytes takes a texel and its right neighbour. The shuffles below then
        // part the left ones from the right ones.
        const auto pair = [&](int i) WK_PIXEL_LOOP {
            std::uint64_t both;
            std::memcpy(&both, from + index[i], sizeof both);
            return both;
        };
        const auto low = Pixels(TexelPairs{pair(0), pair(1)});
        const auto high = Pixels(TexelPairs{pair(2), pair(3)});
        return {__builtin_shufflevector(low, high, 0, 2, 4, 6), __builtin_shufflevector(low, high, 1, 3, 5, 7)};
    }

    // Keeps the top 8 of the 16 fraction bits: 1.5 texels is 98304, which gives a weight of 128.
    WK_PIXEL_LOOP static Channels Fraction(Coordinates at) {
        return PerChannel(Pixels(at) >> (kFractionBits - 8) & 0xFF);
    }

    WK_PIXEL_LOOP Pixels Bilinear(Coordinates u, Coordinates v) const {
        return Interpolate(texels, (v >> kFractionBits) * width + (u >> kFractionBits), Fraction(u), Fraction(v));
    }

    // Mixes along the upper and the lower row first, then between the two. `from` may be the whole
    // page or the start of a row, as long as `index` counts from it.
    WK_PIXEL_LOOP Pixels Interpolate(const std::uint32_t* from, const auto& index, Channels across,
                                     Channels down) const {
        const auto [a, b] = Fetch(from, index);
        const auto [c, d] = Fetch(from + width, index);
        return Join(Mix(Mix(RedBlue(a), RedBlue(b), across), Mix(RedBlue(c), RedBlue(d), across), down),
                    Mix(Mix(GreenAlpha(a), GreenAlpha(b), across), Mix(GreenAlpha(c), GreenAlpha(d), across), down));
    }
};

// The fixed-point texel position of a span's first pixel, and how far it moves for each pixel to
// the right.
struct TexelWalk {
    int u, v, stepU, stepV;
};

// Blends the blocks that `next()` gives over a run of pixels.
template <Blend kBlend, class Next>
WK_PIXEL_LOOP void BlendSpan(std::uint32_t* out, int count, const Next& next) {
    Pixels block{};
    for (; count >= kBlock; count -= kBlock, out += kBlock) {
        std::memcpy(&block, out, sizeof block);
        block = Blended<kBlend>(block, next());
        std::memcpy(out, &block, sizeof block);
    }
    if (count == 0) return;
    // One to three pixels are left. The indices stay within the run, and lane i holds pixel i for
    // each of these counts: for 2 they are 0, 1, 1. The spare lanes are worked out but not written
    // back.
    block = Blended<kBlend>(Pixels{out[0], out[count / 2], out[count - 1], 0}, next());
    for (int i = 0; i < count; ++i) out[i] = block[i];
}

template <Blend kBlend>
WK_UNCHECKED void FillSpan(std::uint32_t* out, int count, std::uint32_t color) {
    BlendSpan<kBlend>(out, count, [color]() WK_PIXEL_LOOP { return Pixels{} + color; });
}

// Nearly every span: it runs along one pair of texel rows and needs no clamping.
template <Blend kBlend>
WK_PIXEL_LOOP void UprightSpan(std::uint32_t* out, int count, Sampler sampler, TexelWalk walk, std::uint32_t tint) {
    const std::uint32_t* row = sampler.texels + (walk.v >> kFractionBits) * sampler.width;
    const Channels down = Sampler::Fraction(Coordinates{} + walk.v);
    // Whole positions are kept in 64 bits, as `u` moves on once more after the last block.
    const std::int64_t step = walk.stepU;
    std::int64_t u = walk.u;
    // Only the fractions, which wrap round by themselves.
    Channels across = PerChannel(Pixels(walk.u + Coordinates{0, 1, 2, 3} * walk.stepU) & 0xFFFF);
    BlendSpan<kBlend>(out, count, [&]() WK_PIXEL_LOOP {
        const std::int64_t index[] = {u >> kFractionBits, (u + step) >> kFractionBits, (u + 2 * step) >> kFractionBits,
                                      (u + 3 * step) >> kFractionBits};
        const Pixels texels = sampler.Interpolate(row, index, across >> 8, down);
        u += kBlock * step;
        // Dropping the upper bits does no harm, also when the step is negative, because whole
        // texels are counted in `u`. A step of a quarter texel adds 65536, which is 0 here: the
        // fractions repeat in each block.
        across += static_cast<std::uint16_t>(kBlock * step);
        return tint == kWhitePixel ? texels : Tinted(texels, Pixels{} + tint);
    });
}

template <Blend kBlend>
WK_UNCHECKED void TextureSpan(std::uint32_t* out, int count, Sampler sampler, TexelWalk walk, std::uint32_t tint) {
    // The last block is sampled whole even if few of its pixels are used. A count of 5 samples 8
    // pixels, the last of them 7 steps from the start. Positions run in a straight line, so
    // testing both ends covers those between.
    const std::int64_t reach = count + kBlock - 2;
    const bool isInside =
        sampler.Covers(walk.u, walk.v) && sampler.Covers(walk.u + reach * walk.stepU, walk.v + reach * walk.stepV);
    if (isInside && walk.stepV == 0) return UprightSpan<kBlend>(out, count, sampler, walk, tint);
    Coordinates u = walk.u + Coordinates{0, 1, 2, 3} * walk.stepU;
    Coordinates v = walk.v + Coordinates{0, 1, 2, 3} * walk.stepV;
    BlendSpan<kBlend>(out, count, [&]() WK_PIXEL_LOOP {
        // Clamping goes into the lookup alone. Were `u` and `v` clamped themselves, a span that
        // starts outside the page would enter it at the wrong place.
        const Pixels texels = sampler.Bilinear(Sampler::Clamped(u, sampler.width), Sampler::Clamped(v, sampler.height));
        u += (Coordinates{} + walk.stepU) * kBlock;
        v += (Coordinates{} + walk.stepV) * kBlock;
        return tint == kWhitePixel ? texels : Tinted(texels, Pixels{} + tint);
    });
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
        // A level edge gets no slope, and needs none: its top equals its bottom, so no row centre
        // falls within it.
        edges[i] = {a, b.y, b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0};
        top = std::min(top, a.y);
        bottom = std::max(bottom, b.y);
    }
    for (int y = FirstPixel(top, target.height), end = FirstPixel(bottom, target.height); y < end; ++y) {
        const float centre = ToFloat(y) + 0.5f;
        // Everything between the outermost crossings is filled, so the quad is taken to be convex.
        float left = std::numeric_limits<float>::max();
        float right = -left;
        for (const Edge& edge : edges) {
            // The top counts and the bottom does not, so a centre level with a corner between two
            // edges belongs to the lower one alone.
            if (centre < edge.top.y || centre >= edge.bottom) continue;
            const float x = edge.top.x + (centre - edge.top.y) * edge.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // Crossings at 2.5 and 5.5 give pixels 2, 3 and 4; the quad to the right begins at 5.
        const int x = FirstPixel(left, target.width);
        if (const int count = FirstPixel(right, target.width) - x; count > 0) span(x, y, count);
    }
}

// From pixels to fixed-point texels, solved on the larger half of the quad because clipping can leave slivers.
Affine PixelsToTexels(const Quad& quad, const TexelView& texture) {
    // Maps (1, 0) to the diagonal from corner 0 to 2 and (0, 1) to the edge towards `side`.
    // Undoing it for positions and applying it for uvs carries one into the other.
    const auto basis = [&](Vec2 Vertex::* field, int side) {
        return Affine{quad[2].*field - quad[0].*field, quad[side].*field - quad[0].*field, quad[0].*field};
    };
    const auto area = [&](int side) { return std::abs(basis(&Vertex::position, side).Determinant()); };
    const int side = area(1) >= area(3) ? 1 : 3;
    const Vec2 size{ToFloat(texture.width), ToFloat(texture.height)};
    // Texel centres lie at halves, so half a texel is taken off: on a page 64 wide, a uv of 0.5 /
    // 64 lands on texel 0 with no fraction.
    const Affine toTexels = Affine::From(Vec2{-0.5f, -0.5f} * kFixedOne, 0, size * kFixedOne);
    return toTexels * basis(&Vertex::uv, side) * basis(&Vertex::position, side).Inverse();
}

template <Blend kBlend>
void DrawQuad(const Quad& quad, const TexelView* texture, Bitmap& target) {
    // The first corner's colour serves for the whole quad.
    const std::uint32_t tint = quad[0].rgba;
    if (!texture)
        return Scan(quad, target, [&](int x, int y, int count) { FillSpan<kBlend>(target.Row(y) + x, count, tint); });

    // Half a step of the 8-bit weights, so that a picture drawn texel for pixel comes out exact.
    constexpr float kRounding = kFixedOne / kFullWeight / 2;
    const Sampler sampler{texture->texels, texture->width, texture->height};
    const Affine toTexels = PixelsToTexels(quad, *texture);
    // Rounding is off by at most half a fixed-point unit a pixel, which over 1000 pixels is less
    // than a hundredth of a texel.
    const int stepU = ToInt(std::round(toTexels.xAxis.x));
    const int stepV = ToInt(std::round(toTexels.xAxis.y));
    Scan(quad, target, [&](int x, int y, int count) {
        const Vec2 start = toTexels * Vec2{ToFloat(x) + 0.5f, ToFloat(y) + 0.5f};
        // A start one unit short of texel 5 would read as texel 4 with a weight of 255. The added
        // 128 carries it over to texel 5 with a weight of 0.
        const TexelWalk walk{ToInt(start.x + kRounding), ToInt(start.y + kRounding), stepU, stepV};
        TextureSpan<kBlend>(target.Row(y) + x, count, sampler, walk, tint);
    });
}

// Takes all four corners, since a mirrored or turned quad need not have its smallest uv at the
// first.
Rect UvBounds(const Quad& quad) {
    Rect bounds{quad[0].uv, quad[0].uv};
    for (const Vertex& corner : quad) {
        bounds.min = {std::min(bounds.min.x, corner.uv.x), std::min(bounds.min.y, corner.uv.y)};
        bounds.max = {std::max(bounds.max.x, corner.uv.x), std::max(bounds.max.y, corner.uv.y)};
    }
    return bounds;
}

}  // namespace

void Rasterise(const Batcher& batcher, Color background, Bitmap& target) {
    std::ranges::fill(target.pixels, ToPixel(background) | kOpaque);
    // What the frame reads of each page is decoded in one pass over it.
    for (const Batch& batch : batcher.Batches())
        if (batch.texture)
            for (const Quad& quad : batcher.Quads().subspan(batch.firstQuad, batch.quadCount))
                batch.texture->Want(UvBounds(quad));
    // A second loop, because all parts must be asked for before the first texture is read.
    for (const Batch& batch : batcher.Batches()) {
        const TexelView texels = batch.texture ? batch.texture->Wanted() : TexelView{};
        // Blending is chosen once per batch, as a template argument, so the pixel loops carry no
        // test for it.
        const auto draw = batch.blend == Blend::Normal ? DrawQuad<Blend::Normal> : DrawQuad<Blend::Additive>;
        for (const Quad& quad : batcher.Quads().subspan(batch.firstQuad, batch.quadCount))
            draw(quad, batch.texture ? &texels : nullptr, target);
    }
}

}  // namespace wk
