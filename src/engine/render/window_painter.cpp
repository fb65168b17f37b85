/*
 * Paints one frame of the stage through SDL, either as textured triangles or as a bitmap painted
 * on the CPU and copied up. Paint clears the output where needed, narrows the viewport to the
 * canvas, has the Renderer build the batches and hands them to one of the two methods. For
 * triangles, Upload keeps a device copy of a texture and refreshes it when its pixels change. The
 * textures own these copies and the painter holds weak references, through which ForgetTextures
 * can still destroy them.
 */
#include "engine/render/window_painter.hpp"

#include <SDL.h>

#include <bit>

#include "engine/render/pixel.hpp"
#include "engine/render/rasteriser.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/viewport.hpp"

namespace wk {

struct DeviceCopy {
    std::shared_ptr<SDL_Texture> texture;
    SDL_Renderer* renderer;
};

namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

// OpenGL emulated on the CPU calls itself accelerated too, and is left to SDL.
WindowPainter::Method BestMethod(SDL_Renderer* renderer) {
    // Zeroed, so a failed query reads as not accelerated and picks the rasteriser.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.flags & SDL_RENDERER_ACCELERATED ? WindowPainter::Method::Geometry : WindowPainter::Method::Rasteriser;
}

std::shared_ptr<SDL_Texture> NewTexture(SDL_Renderer* renderer, Uint32 format, int access, const Bitmap& sized) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, access, sized.width, sized.height);
    if (!texture) return nullptr;
    return {texture, SDL_DestroyTexture};
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const std::uint32_t pixel = ToPixel(color);
    SDL_SetRenderDrawColor(renderer, ChannelOf(pixel, 0), ChannelOf(pixel, 1), ChannelOf(pixel, 2), SDL_ALPHA_OPAQUE);
}

}  // namespace

WindowPainter::WindowPainter(SDL_Renderer* renderer) : WindowPainter(renderer, BestMethod(renderer)) {}

WindowPainter::WindowPainter(SDL_Renderer* renderer, Method method) : renderer_(renderer), method_(method) {}

void WindowPainter::Paint() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const PixelRect area = Viewport::For(width, height).pixels;
    SDL_RenderSetViewport(renderer_, nullptr);
    SetDrawColor(renderer_, kBlack);
    // The rasterised frame covers its whole area, so without bars it needs no clear.
    if (method_ == Method::Geometry || area.width < width) SDL_RenderClear(renderer_);

    const SDL_Rect viewport{area.x, area.y, area.width, area.height};
    SDL_RenderSetViewport(renderer_, &viewport);
    const Batcher& batcher = Renderer::Current().Build(area.width, area.height);
    if (method_ == Method::Geometry)
        PaintGeometry(batcher);
    else
        PaintRasterised(batcher, area.width, area.height);
    SDL_RenderSetViewport(renderer_, nullptr);
}

void WindowPainter::ForgetTextures() {
    // Emptying the copy destroys its SDL texture even while a Texture still holds the copy. Its
    // null renderer then matches no painter, so the next Upload makes a new one.
    for (const auto& weak : copies_)
        if (const auto copy = weak.lock()) *copy = {};
    copies_.clear();
    frameTexture_.reset();
}

void WindowPainter::PaintGeometry(const Batcher& batcher) {
    SetDrawColor(renderer_, Renderer::Background());
    SDL_RenderFillRect(renderer_, nullptr);

    constexpr int kCorners = std::tuple_size_v<Quad>;
    // Grows to the most quads seen and is kept between frames. Quad 1 adds 4, 5, 6, 4, 6, 7.
    for (std::size_t quad = indices_.size() / kQuadIndices.size(); quad < batcher.Quads().size(); ++quad)
        for (const int corner : kQuadIndices) indices_.push_back(static_cast<int>(quad) * kCorners + corner);

    for (const Batch& batch : batcher.Batches()) {
        const SDL_BlendMode mode = batch.blend == Blend::Normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
        SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
        // Given no texture, SDL would draw the quads in plain colour.
        if (batch.texture && !texture) continue;
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        // Each batch passes its own first vertex as the base, so the same indices from 0 up serve
        // every batch.
        const Vertex& first = batcher.Quads()[batch.firstQuad][0];
        SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.rgba), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), batch.quadCount * kCorners, indices_.data(),
                              batch.quadCount * static_cast<int>(kQuadIndices.size()), sizeof(int));
    }
    // Fills obey this mode too, so a blend left on would mix the next frame's background with what
    // lies below it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

void WindowPainter::PaintRasterised(const Batcher& batcher, int width, int height) {
    if (!frameTexture_ || frame_.width != width || frame_.height != height) {
        frame_ = Bitmap(width, height);
        frameTexture_ = NewTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, frame_);
    }
    Rasterise(batcher, Renderer::Background(), frame_);
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(frameTexture_.get(), nullptr, &locked, &pitch) != 0) return;
    // Windows keep blue in the low byte, and SDL's own conversion is slow.
    const auto swapRedAndBlue = [](std::uint32_t pixel) { return (pixel & 0xFF00) | std::rotl(pixel & 0xFF00FF, 16); };
    for (int y = 0; y < height; ++y) {
        // `pitch` is in bytes and may exceed four per pixel, hence the step by char.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(locked) + y * pitch);
        // Opaque red is 0xFF0000FF in the frame. The masks give 0 and 0xFF, and the turn by 16
        // bits makes 0xFF0000, which is red in XRGB. The alpha byte drops out, as XRGB ignores it.
        std::transform(frame_.Row(y), frame_.Row(y) + width, row, swapRedAndBlue);
    }
    SDL_UnlockTexture(frameTexture_.get());
    SDL_RenderCopy(renderer_, frameTexture_.get(), nullptr, nullptr);
}

SDL_Texture* WindowPainter::Upload(Texture& texture) {
    const bool isNew = !texture.deviceCopy || texture.deviceCopy->renderer != renderer_;
    if (!isNew && !texture.HasChanged()) return texture.deviceCopy->texture.get();

    const Bitmap& pixels = texture.Pixels();
    if (isNew) {
        texture.deviceCopy = std::make_shared<DeviceCopy>(
            NewTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels), renderer_);
        SDL_SetTextureScaleMode(texture.deviceCopy->texture.get(), SDL_ScaleModeLinear);
        std::erase_if(copies_, [](const auto& copy) { return copy.expired(); });
        copies_.push_back(texture.deviceCopy);
    }
    // A new SDL texture holds undefined pixels, so it takes the whole bitmap.
    const PixelRect area = isNew ? PixelRect{0, 0, pixels.width, pixels.height} : texture.ChangedArea();
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_UpdateTexture(texture.deviceCopy->texture.get(), &rect, pixels.Row(area.y) + area.x, pixels.Pitch());
    // Last, since for a page this empties the bitmap that `pixels` refers to.
    texture.MarkUploaded();
    return texture.deviceCopy->texture.get();
}

}  // namespace wk
