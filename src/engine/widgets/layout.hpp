// Components that arrange a node's active children in sibling order: in a row or column, or in a grid.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Padding All(float margin) { return {margin, margin, margin, margin}; }
};

// Start is the left or the top.
enum class Alignment { Start, Centre, End };

// Keeps itself applied, late in every frame. It owns the children's anchors and positions, and ignores their scale.
class Layout : public Component {
public:
    Padding padding;
    // Sizes the node to its children: a stack along its direction, a grid in height.
    bool fitsContent = false;

    // At once, also while hidden. Layouts on the children are applied with it.
    void Apply();

protected:
    virtual void Arrange() = 0;
    void OnLateUpdate() override { Apply(); }
};

// On a child that its parent's layout should leave alone, such as a backdrop.
class IgnoreLayout : public Component {};

// The children keep their own sizes. One that is anchored to stretch across the stack stays so.
class StackLayout : public Layout {
public:
    enum class Direction { Down, Right };

    explicit StackLayout(Direction direction = Direction::Down, float spacing = 0)
        : direction(direction), spacing(spacing) {}

    Direction direction;
    float spacing;
    Alignment along = Alignment::Start;
    Alignment across = Alignment::Centre;

protected:
    void Arrange() override;
};

// Fills rows from the top and gives every child the cell's size.
class GridLayout : public Layout {
public:
    explicit GridLayout(Vec2 cellSize, Vec2 spacing = {}, int columns = 0)
        : cellSize(cellSize), spacing(spacing), columns(columns) {}

    Vec2 cellSize;
    Vec2 spacing;
    int columns;  // 0 for as many as fit
    Alignment across = Alignment::Centre;
    // Aligns a short last row by itself instead of keeping it in the columns.
    bool alignsLastRow = false;

protected:
    void Arrange() override;
};

}  // namespace wk
