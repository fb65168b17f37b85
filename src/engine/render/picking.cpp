/*
 * Answers what is under a point and what can be seen, by walking the stage and ordering what it
 * finds by Sorting. Pick and PickTop share ForEachHit, which moves the point into each component's
 * own space and asks its IsHit. Pick and ListVisible gather into a sorted map that BackToFront
 * flattens; PickTop keeps only the best hit so far. HitArea supplies the shape test for objects
 * that have no graphic to touch.
 */
#include "engine/render/picking.hpp"

#include <algorithm>
#include <map>

#include "engine/render/walk.hpp"

namespace wk {
namespace {

// Calls `onHit(Node&, Sorting)` in tree order.
template <class OnHit>
void ForEachHit(Vec2 worldPoint, const OnHit& onHit) {
    const Vec2 point = Screen::FromWorld(worldPoint);
    WalkStage([&](const DrawState& state) { return state.blocksRaycasts && state.clip.Contains(point); },
              [&](const Sortable& sortable, const DrawState& state) {
                  // A transform squashed to nothing has no inverse, so its determinant is tested
                  // before the point is taken into local space.
                  if (state.toScreen.Determinant() != 0 && sortable.IsHit(state.toScreen.Inverse() * point, state))
                      onHit(sortable.node(), sortable.SortingIn(state));
              });
}

// Equal keys keep the order they were added in, which is the tree's.
template <class T>
using Sorted = std::multimap<Sorting, T>;

template <class T>
std::vector<T> BackToFront(const Sorted<T>& sorted) {
    std::vector<T> values;
    for (const auto& [sorting, value] : sorted) values.push_back(value);
    return values;
}

Rect Widened(const Rect& rect, float margin) {
    return {rect.min - Vec2{margin, margin}, rect.max + Vec2{margin, margin}};
}

VisibleItem Describe(Sortable& sortable, const DrawState& state) {
    if (sortable.Role() == DrawRole::HitArea)
        return {&sortable, SeenPart(static_cast<HitArea&>(sortable).Bounds(), state), state.alpha};
    const auto& drawable = static_cast<Drawable&>(sortable);
    return {&sortable, SeenPart(drawable.Bounds(state), state), drawable.color.a * state.alpha};
}

}  // namespace

// The box becomes a four-cornered polygon, so `margin` has no effect on an area made this way.
HitArea::HitArea(const Rect& box, Sorting place) : HitArea(std::vector<Vec2>{}, place) { SetBox(box); }

HitArea::HitArea(std::vector<Vec2> polygon, Sorting place) : Sortable(DrawRole::HitArea), polygon(std::move(polygon)) {
    sorting = place;
}

// The corners must go round the outline in turn, since IsHit joins each to the next.
void HitArea::SetBox(const Rect& box) { polygon = {box.min, box.At({1, 0}), box.max, box.At({0, 1})}; }

Rect HitArea::Bounds() const {
    if (polygon.empty()) return Widened(node().LocalRect(), margin);
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(polygon, {}, &Vec2::y);
    return {{left.x, bottom.y}, {right.x, top.y}};
}

// A ray to the right crosses the outline an odd number of times from inside.
bool HitArea::IsHit(Vec2 point, const DrawState& state) const {
    if (polygon.empty()) {
        const Rect box = Widened(state.rect, margin);
        return !box.IsEmpty() && box.Contains(point);
    }
    bool isInside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // Counting only one end of an edge as above keeps a corner level with the point from being
        // crossed twice. It also skips level edges, which would divide by zero. For (0,0), (4,0),
        // (0,4) and the point (1,1), only the slanted edge is crossed to the right, at x = 3, so
        // the point is inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            isInside = !isInside;
    }
    return isInside;
}

std::vector<Node*> Pick(Vec2 worldPoint) {
    Sorted<Node*> hits;
    ForEachHit(worldPoint, [&](Node& node, Sorting sorting) { hits.emplace(sorting, &node); });
    std::vector<Node*> nodes = BackToFront(hits);
    // Reversing puts the later of two equal keys first, as it is drawn over the other.
    std::ranges::reverse(nodes);
    return nodes;
}

Node* PickTop(Vec2 worldPoint) {
    Node* top = nullptr;
    Sorting topSorting;
    ForEachHit(worldPoint, [&](Node& node, Sorting sorting) {
        // An equal key replaces the earlier hit, which gives the same node that Pick lists first.
        if (top && sorting < topSorting) return;
        top = &node;
        topSorting = sorting;
    });
    return top;
}

std::vector<VisibleItem> ListVisible() {
    Sorted<VisibleItem> items;
    // Only the groups' alpha is tested here. A component whose own colour is clear is still
    // listed, with an alpha of 0.
    WalkStage([](const DrawState& state) { return state.alpha > 0; },
              [&](Sortable& sortable, const DrawState& state) {
                  const VisibleItem item = Describe(sortable, state);
                  if (!item.screenRect.IsEmpty()) items.emplace(sortable.SortingIn(state), item);
              });
    return BackToFront(items);
}

}  // namespace wk
