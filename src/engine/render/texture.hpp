// Pixels that quads are drawn from: an atlas page at one level of detail, or a sheet of glyphs.
#pragma once

#include <memory>

#include "engine/assets/sprite.hpp"
#include "engine/render/bitmap.hpp"

namespace wk {

struct DeviceCopy;

class Texture {
public:
    // Each level halves the page. Its gutters allow no more.
    static constexpr int kLevels = 3;

    // Lives in the page's slot. Nothing is decoded until the pixels are asked for.
    static Texture& OfPage(const AtlasPage& page, int level);

    Texture() = default;
    explicit Texture(Bitmap pixels) : pixels_(std::move(pixels)) {}

    const Bitmap& Pixels();
    // For writing within `area`.
    Bitmap& Edit(const PixelRect& area);

    // The painter's side
    std::shared_ptr<DeviceCopy> deviceCopy;
    bool HasChanged() const { return changed_.width > 0; }
    const PixelRect& ChangedArea() const { return changed_; }
    // A page then frees its pixels, since it can decode them again.
    void MarkUploaded();

private:
    const AtlasPage* page_ = nullptr;
    int level_ = 0;
    Bitmap pixels_;
    PixelRect changed_;
};

}  // namespace wk
