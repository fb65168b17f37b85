// Pixels that quads are drawn from: an atlas page at one level of detail, or a sheet of glyphs.
#pragma once

#include <memory>

#include "engine/assets/sprite.hpp"
#include "engine/render/bitmap.hpp"

namespace wk {

struct DeviceCopy;

// Texels as the software painter reads them, a row after another.
struct TexelView {
    const std::uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;
};

class Texture {
public:
    // Each level halves the page. Its gutters allow no more.
    static constexpr int kLevels = 3;

    // Lives in the page's slot. Nothing is decoded until the pixels are asked for.
    static Texture& OfPage(const AtlasPage& page, int level);

    Texture();
    explicit Texture(Bitmap pixels);
    ~Texture();

    const Bitmap& Pixels();
    // The software painter's way: it names every part of a page that it will read, and then reads. A page stands in
    // memory only where it has been drawn from, since a scene draws little of its largest pages; the rest reads clear.
    void Want(const Rect& uv);
    TexelView Wanted();
    // For writing within `area`.
    Bitmap& Edit(const PixelRect& area);

    // The painter's side
    std::shared_ptr<DeviceCopy> deviceCopy;
    bool HasChanged() const { return changed_.width > 0; }
    const PixelRect& ChangedArea() const { return changed_; }
    // A page then frees its pixels, since it can decode them again.
    void MarkUploaded();

private:
    struct Sparse;

    const AtlasPage* page_ = nullptr;
    int level_ = 0;
    Bitmap pixels_;
    PixelRect changed_;
    std::unique_ptr<Sparse> sparse_;
};

}  // namespace wk
