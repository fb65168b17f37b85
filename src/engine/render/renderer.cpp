#include "engine/render/renderer.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/walk.hpp"

namespace wk {
namespace {

// Layer, order and place in the tree share one word, which sorts much faster than a stable sort of structs.
constexpr int kLayerBits = 12;
constexpr int kOrderBits = 32;
constexpr int kIndexBits = 20;
constexpr std::uint64_t kIndexMask = (1 << kIndexBits) - 1;
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kLinesOfADrawable = 2;

std::uint64_t Biased(std::int64_t value, int bits) {
    const std::int64_t half = std::int64_t{1} << (bits - 1);
    return std::clamp(value, -half, half - 1) + half;
}

std::uint64_t SortKey(Sorting sorting, std::size_t index) {
    return (Biased(sorting.layer, kLayerBits) << kOrderBits | Biased(sorting.order, kOrderBits)) << kIndexBits | index;
}

// The keys come in tree order, so a stable sort by layer and order alone leaves the index bits sorted too. A radix sort
// does that in a few passes over the keys, where comparing them took a tenth of a crowded frame's batching.
constexpr int kDigitBits = 11;
constexpr int kDigits = (64 - kIndexBits + kDigitBits - 1) / kDigitBits;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
constexpr std::size_t kFewEnoughToCompare = 256;

int DigitOf(std::uint64_t key, int digit) {
    return static_cast<int>(key >> (kIndexBits + digit * kDigitBits) & (kBuckets - 1));
}

void SortKeys(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& spare) {
    if (keys.size() < kFewEnoughToCompare) {
        std::ranges::sort(keys);
        return;
    }
    std::array<std::array<std::uint32_t, kBuckets>, kDigits> counts{};
    for (const std::uint64_t key : keys)
        for (int digit = 0; digit < kDigits; ++digit) ++counts[digit][DigitOf(key, digit)];
    spare.resize(keys.size());
    for (int digit = 0; digit < kDigits; ++digit) {
        std::array<std::uint32_t, kBuckets>& starts = counts[digit];
        if (starts[DigitOf(keys.front(), digit)] == keys.size()) continue;  // all alike here
        std::uint32_t start = 0;
        for (std::uint32_t& count : starts) start += std::exchange(count, start);
        for (const std::uint64_t key : keys) spare[starts[DigitOf(key, digit)]++] = key;
        keys.swap(spare);
    }
}

}  // namespace

const Batcher& Renderer::Build(int width, int height) {
    Collect();
    lastHeight_ = height;
    glyphs_.BeginFrame();
    const Vec2 canvas = Screen::CanvasSize();
    const Vec2 scale{ToFloat(width) / canvas.x, -ToFloat(height) / canvas.y};
    batcher_.Begin(Affine::From({0, ToFloat(height)}, 0, scale), WorldToScreen());
    // Drawables lie all over the heap, and in this order they are visited at random: ask for a few ahead of time.
    constexpr std::size_t kLookAhead = 4;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (i + kLookAhead < order_.size()) {
            const Drawable* later = items_[order_[i + kLookAhead] & kIndexMask].drawable;
            for (std::size_t line = 0; line < kLinesOfADrawable; ++line)
                __builtin_prefetch(reinterpret_cast<const char*>(later) + line * kCacheLine);
        }
        const Item& item = items_[order_[i] & kIndexMask];
        batcher_.Prepare(*item.drawable, item.state);
        item.drawable->Draw(batcher_, item.state);
    }
    batcher_.End();
    return batcher_;
}

void Renderer::Collect() {
    items_.clear();
    order_.clear();
    WalkStage([](const DrawState& state) { return state.alpha > 0; },
              [this](const Sortable& sortable, const DrawState& state) {
                  if (sortable.Role() != DrawRole::Drawable) return;
                  const auto& drawable = static_cast<const Drawable&>(sortable);
                  if (drawable.color.a <= 0 || SeenPart(drawable.Bounds(state), state).IsEmpty()) return;
                  order_.push_back(SortKey(drawable.SortingIn(state), items_.size()));
                  items_.push_back({&drawable, state});
              });
    SortKeys(order_, spareOrder_);
}

DrawStats Renderer::Stats() const {
    return {static_cast<int>(batcher_.Batches().size()), static_cast<int>(batcher_.Quads().size())};
}

Color Renderer::Background() { return Camera::Main() ? Camera::Main()->background : kBlack; }

}  // namespace wk
