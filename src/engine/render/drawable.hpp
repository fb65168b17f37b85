// The bases of everything that takes part in drawing and picking.
#pragma once

#include <compare>
#include <cstdint>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"

namespace wk {

class Batcher;

// Higher is in front; equals go by tree order. The game names its layers.
struct Sorting {
    int layer = 0;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

enum class Blend : std::uint8_t { Normal, Additive };

// What a node has from its ancestors and its own scopes. Screen points are canvas units from the bottom left.
struct DrawState {
    Affine toScreen;
    Rect rect;  // the node's own, in its own space
    Rect clip;  // in screen points
    Sorting canvasSorting;
    Color tint;
    float alpha = 1;
    bool isInCanvas = false;
    bool blocksRaycasts = true;

    // The length of one unit of a picture in the node's space.
    float SpriteUnit() const { return isInCanvas ? 1 : 1 / kSpriteUnitsPerWorldUnit; }
};

// Changes how its node and everything below it is drawn and picked.
class DrawScope : public Component {
public:
    virtual void Apply(DrawState& state) const = 0;

protected:
    DrawScope() : Component(DrawRole::Scope) {}
};

// Has a place in the one order that drawing and picking share.
class Sortable : public Component {
public:
    Sorting sorting;  // inside a canvas, the canvas's counts instead

    Sorting SortingIn(const DrawState& state) const { return state.isInCanvas ? state.canvasSorting : sorting; }
    // `point` is in the node's space.
    virtual bool IsHit(Vec2 /*point*/, const DrawState&) const { return false; }

protected:
    explicit Sortable(DrawRole role) : Component(role) {}
};

class Drawable : public Sortable {
public:
    // For a drawable that cannot say where it ends; its quads are still culled one by one.
    static constexpr Rect kUnbounded{{-1e6f, -1e6f}, {1e6f, 1e6f}};

    Color color;
    Blend blend = Blend::Normal;

    // In the node's space. Draw is skipped when none of it can be seen.
    virtual Rect Bounds(const DrawState&) const { return kUnbounded; }
    // The batcher comes set to the node's space, clip and blend, and tinted with `color` and the groups' alpha.
    virtual void Draw(Batcher& batcher, const DrawState& state) const = 0;

protected:
    Drawable() : Sortable(DrawRole::Drawable) {}
};

}  // namespace wk
