// A picture in memory: what the software rasteriser draws into, and what a screenshot is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace wk {

struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0)
        : width(width), height(height), pixels(width * height, fill) {}

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // top row first; red in the low byte, straight alpha in the high one

    std::uint32_t* Row(int y) { return &pixels[y * width]; }
    const std::uint32_t* Row(int y) const { return &pixels[y * width]; }
    int Pitch() const { return width * static_cast<int>(sizeof(std::uint32_t)); }
    std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
    bool SavePng(const std::filesystem::path& file) const;
};

// Draws the stage as a window of this size would show it, less the bars at its sides. It needs no display.
Bitmap TakeScreenshot(int windowWidth, int windowHeight);

}  // namespace wk
