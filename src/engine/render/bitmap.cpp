/*
 * Saves a picture as a PNG through SDL_image, and draws the current stage into one with the
 * software rasteriser instead of a window's renderer.
 */
#include "engine/render/bitmap.hpp"

#include <SDL_image.h>

#include <memory>

#include "engine/render/rasteriser.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/viewport.hpp"

namespace wk {

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    constexpr int kBitsPerPixel = 32;
    // SDL only reads the pixels, but has no const surface.
    auto* data = const_cast<std::uint32_t*>(pixels.data());
    // The surface borrows the pixels, so they must outlive it, and freeing it leaves them alone. A
    // null surface makes the save return false.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, kBitsPerPixel, Pitch(), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Bitmap TakeScreenshot(int windowWidth, int windowHeight) {
    const PixelRect area = Viewport::For(windowWidth, windowHeight).pixels;
    Bitmap shot(area.width, area.height);
    Rasterise(Renderer::Current().Build(area.width, area.height), Renderer::Background(), shot);
    return shot;
}

}  // namespace wk
