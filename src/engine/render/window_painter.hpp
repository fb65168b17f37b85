// Draws the stage with a window's SDL renderer: on the GPU if it has one, else with our own rasteriser.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace wk {

class Batcher;
class Texture;
struct DeviceCopy;

class WindowPainter {
public:
    enum class Method { Geometry, Rasteriser };

    // The renderer must outlive the painter.
    explicit WindowPainter(SDL_Renderer* renderer);
    WindowPainter(SDL_Renderer* renderer, Method method);
    WindowPainter(const WindowPainter&) = delete;
    ~WindowPainter() { ForgetTextures(); }

    // Fills the whole output, laid out by Viewport::For. The caller sets the canvas size before and presents after.
    void Paint();
    // For when the graphics device has been reset.
    void ForgetTextures();

private:
    void PaintGeometry(const Batcher& batcher);
    void PaintRasterised(const Batcher& batcher, int width, int height);
    SDL_Texture* Upload(Texture& texture);

    SDL_Renderer* renderer_;
    Method method_;
    std::vector<int> indices_;
    Bitmap frame_;
    std::shared_ptr<SDL_Texture> frameTexture_;
    // A texture may outlive the painter, and its device copy must not.
    std::vector<std::weak_ptr<DeviceCopy>> copies_;
};

}  // namespace wk
