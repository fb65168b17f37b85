// Shares quads out among as few batches as keep the picture the same.
#pragma once

#include <array>
#include <vector>

#include "engine/render/drawable.hpp"

namespace wk {

class Texture;

struct Batch {
    Texture* texture;  // none for a solid colour
    Blend blend;
    int firstQuad;
    int quadCount;
};

// A quad may join an earlier batch of its kind as long as no later batch has drawn where it lies. So a map of buildings
// with labels of their own takes a few draw calls, rather than a few for each building.
class BatchPlanner {
public:
    void Begin(Vec2 viewportSize);
    // In drawing order. Gives the batch's index, and counts the quad into it.
    int Place(Texture* texture, Blend blend, const Rect& pixels);

    std::vector<Batch> batches;

private:
    static constexpr int kColumns = 32;
    static constexpr int kRows = 64;

    Vec2 cellsPerPixel_;
    std::array<std::array<int, kColumns>, kRows> lastBatch_{};  // to draw in each cell of the viewport
};

}  // namespace wk
