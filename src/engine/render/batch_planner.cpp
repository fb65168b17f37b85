/*
 * Puts each quad into the earliest batch that keeps the picture right, using a coarse grid that
 * remembers the last batch drawn in each cell.
 */
#include "engine/render/batch_planner.hpp"

#include <algorithm>

namespace wk {

void BatchPlanner::Begin(Vec2 viewportSize) {
    cellsPerPixel_ = {kColumns / viewportSize.x, kRows / viewportSize.y};
    lastBatch_ = {};
    batches.clear();
}

int BatchPlanner::Place(Texture* texture, Blend blend, const Rect& pixels) {
    // What lies outside the viewport counts in the edge cells: column 40 becomes 31.
    const auto column = [this](float x) { return std::clamp(ToInt(x * cellsPerPixel_.x), 0, kColumns - 1); };
    const auto row = [this](float y) { return std::clamp(ToInt(y * cellsPerPixel_.y), 0, kRows - 1); };
    const int left = column(pixels.min.x);
    const int right = column(pixels.max.x);
    const int top = row(pixels.min.y);
    const int bottom = row(pixels.max.y);

    int index = 0;
    // Up to the first batch, each cell still holds 0.
    if (batches.size() > 1)
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) index = std::max(index, lastBatch_[y][x]);
    while (index < std::ssize(batches) && (batches[index].texture != texture || batches[index].blend != blend)) ++index;
    if (index == std::ssize(batches)) batches.push_back({texture, blend, 0, 0});
    ++batches[index].quadCount;

    // The index is at least as high as what it replaces, so cells never step back.
    if (index > 0)
        for (int y = top; y <= bottom; ++y) std::fill_n(&lastBatch_[y][left], right - left + 1, index);
    return index;
}

}  // namespace wk
