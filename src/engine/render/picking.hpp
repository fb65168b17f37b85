// Finds what lies under a point and what is on screen, in the order that it is drawn in.
#pragma once

#include <vector>

#include "engine/render/drawable.hpp"

namespace wk {

// Makes a world object touchable. It is sorted like a sprite, and its shape is in the node's space.
class HitArea : public Sortable {
public:
    // Without a polygon it is the node's rectangle, widened on every side by `margin`.
    HitArea() : Sortable(DrawRole::HitArea) {}
    explicit HitArea(const Rect& box, Sorting place = {});
    explicit HitArea(std::vector<Vec2> polygon, Sorting place = {});

    std::vector<Vec2> polygon;
    float margin = 0;

    void SetBox(const Rect& box);
    Rect Bounds() const;
    bool IsHit(Vec2 point, const DrawState& state) const override;
};

// The nodes of the raycast-target graphics and hit areas at a point, topmost first. Clips and groups are honoured.
std::vector<Node*> Pick(Vec2 worldPoint);
// The topmost alone, or null. It allocates nothing.
Node* PickTop(Vec2 worldPoint);

struct VisibleItem {
    Sortable* component;  // a Drawable or a HitArea
    Rect screenRect;      // the part that is neither clipped nor off screen
    float alpha;          // its own times its groups'; a clear graphic still takes taps
};

// Back to front. Things may cover each other.
std::vector<VisibleItem> ListVisible();

}  // namespace wk
