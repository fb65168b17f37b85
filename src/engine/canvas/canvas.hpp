// The scopes of the interface: canvases, groups that fade and lock together, and clips.
#pragma once

#include "engine/render/drawable.hpp"

namespace wk {

// Everything below is measured in canvas units and drawn in tree order, at the canvas's place in the sorting.
class Canvas : public DrawScope {
public:
    enum class Kind {
        Screen,  // pins its node to the screen
        World,   // scales its node so that a canvas unit is as long as a sprite's
        Nested,  // inside another canvas, to change the sorting
    };

    explicit Canvas(Kind kind = Kind::Screen, Sorting sorting = {}) : sorting(sorting), kind_(kind) {}

    Sorting sorting;
    bool overrideSorting = true;  // otherwise it is sorted with the canvas around it

    void Apply(DrawState& state) const override;
    Kind GetKind() const { return kind_; }

protected:
    void OnBuild() override;

private:
    Kind kind_;
};

// The outermost active canvas on the node or above it; null when there is none.
Canvas* TopmostCanvas(const Node& node);

class CanvasGroup : public DrawScope {
public:
    // False if a group on the node or above it says so.
    static bool IsInteractable(const Node& node);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;  // otherwise touches pass through everything below

    void Apply(DrawState& state) const override;
};

// Multiplies the colour of everything on and below its node.
class Tint : public DrawScope {
public:
    Color color;

    void Apply(DrawState& state) const override { state.tint = state.tint * color; }
};

// Nothing on or below its node shows, or can be touched, outside the upright box around the node's rectangle.
class Clip : public DrawScope {
public:
    void Apply(DrawState& state) const override;
};

}  // namespace wk
