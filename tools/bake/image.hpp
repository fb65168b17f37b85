// A block of pixels, and the few things the bake does to one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.hpp"

namespace wk::bake {

// Premultiplied 0xAARRGGBB, top row first: cairo's ARGB32.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Stretches a whole SVG document over the pixels. `source` is only named in errors.
Image RenderSvg(std::string_view svg, int width, int height, const std::filesystem::path& source);
// Paints `top` over `canvas`, filtered. `transform` takes top's pixel coordinates to the canvas's, y down.
void Draw(Image& canvas, const Image& top, const Affine& transform, float opacity = 1);
// The smallest rectangle around everything that is not clear; empty when nothing is drawn.
PixelRect DrawnBounds(const Image& image);
Image Crop(const Image& image, const PixelRect& area);
void WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace wk::bake
