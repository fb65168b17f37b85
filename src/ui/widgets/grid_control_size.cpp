/*
 * Places the active children by anchors across the width and by fixed steps downwards, then sets
 * the node's height to fit.
 */
#include "ui/widgets/grid_control_size.hpp"

#include <algorithm>

namespace wk {

void GridControlSize::OnBuild() {
    Placement& placement = node().placement;
    placement.anchorMin = {0, 1};
    placement.anchorMax = {1, 1};
    placement.pivot = {0.5f, 1};  // so that it grows downwards
}

void GridControlSize::ResetAllItems() {
    const int count = static_cast<int>(std::ranges::count_if(node().Children(), &Node::IsActive));
    if (count == 0) {
        node().placement.sizeDelta = {};
        return;
    }
    // Seven items, three to a row, give last row 2 with one item in it. The row length must not be
    // zero.
    const int lastRow = (count - 1) / numberOfItemInRow;
    const int inLastRow = count - lastRow * numberOfItemInRow;
    // Two items 0.3 apart start at 0.35 and end at 0.65, evenly about the middle.
    const float anchorsLeftLastRow = 0.5f - anchorsSpace * ToFloat(inLastRow - 1) / 2;
    const float pitch = heightItem + spaceOfRow;

    int place = 0;
    for (Node* item : node().Children()) {
        if (!item->IsActive()) continue;
        const int row = place / numberOfItemInRow;
        const int column = place++ % numberOfItemInRow;
        const float left = isAlignmentCenter && row == lastRow ? anchorsLeftLastRow : anchorsLeft;
        item->placement.anchorMin = item->placement.anchorMax = {left + anchorsSpace * ToFloat(column), 1};
        item->placement.position = {0, -heightItem / 2 - pitch * ToFloat(row) - ToFloat(topDistance)};
    }
    // Each row counts a full pitch, so the gap after the last one is taken off.
    node().placement.sizeDelta = {0, pitch * ToFloat(lastRow + 1) - spaceOfRow + ToFloat(topDistance + botDistance)};
}

}  // namespace wk
