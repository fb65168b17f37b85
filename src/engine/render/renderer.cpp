#include "engine/render/renderer.hpp"

#include <algorithm>

#include "engine/render/walk.hpp"

namespace wk {
namespace {

// Layer, order and place in the tree share one word, which sorts much faster than a stable sort of structs.
constexpr int kLayerBits = 12;
constexpr int kOrderBits = 32;
constexpr int kIndexBits = 20;
constexpr std::uint64_t kIndexMask = (1 << kIndexBits) - 1;

std::uint64_t Biased(std::int64_t value, int bits) {
    const std::int64_t half = std::int64_t{1} << (bits - 1);
    return std::clamp(value, -half, half - 1) + half;
}

std::uint64_t SortKey(Sorting sorting, std::size_t index) {
    return (Biased(sorting.layer, kLayerBits) << kOrderBits | Biased(sorting.order, kOrderBits)) << kIndexBits | index;
}

}  // namespace

const Batcher& Renderer::Build(int width, int height) {
    Collect();
    glyphs_.BeginFrame();
    const Vec2 canvas = Screen::CanvasSize();
    const Vec2 scale{ToFloat(width) / canvas.x, -ToFloat(height) / canvas.y};
    batcher_.Begin(Affine::From({0, ToFloat(height)}, 0, scale), WorldToScreen());
    for (const std::uint64_t key : order_) {
        const Item& item = items_[key & kIndexMask];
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
    std::ranges::sort(order_);
}

DrawStats Renderer::Stats() const {
    return {static_cast<int>(batcher_.Batches().size()), static_cast<int>(batcher_.Quads().size())};
}

Color Renderer::Background() { return Camera::Main() ? Camera::Main()->background : kBlack; }

}  // namespace wk
