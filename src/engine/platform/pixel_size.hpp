// The size of a window or a screenshot.
#pragma once

namespace wk {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

}  // namespace wk
