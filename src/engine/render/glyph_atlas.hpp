// Glyphs rasterised on first use at the size they have on screen, and packed into white sheets.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/font.hpp"
#include "engine/render/texture.hpp"

namespace wk {

class GlyphAtlas {
public:
    // Sizes, outlines and shifts are rounded to this fraction of a pixel.
    static constexpr int kStepsPerPixel = 4;
    // Anything larger is drawn enlarged.
    static constexpr float kMaxSize = 256;

    struct Entry {
        Texture* sheet = nullptr;  // none for a glyph without ink
        Rect rect;                 // in pixels from the pen, y down
        Rect uv;
    };

    // Entries stay valid until the next frame begins, when an atlas that has grown too large starts afresh.
    void BeginFrame();
    const Entry& Get(FontWeight weight, const GlyphRequest& request);
    int GlyphCount() const { return static_cast<int>(entries_.size()); }

private:
    struct Shelf {
        Texture* sheet;
        PixelRect free;
    };

    Entry Store(const GlyphCoverage& coverage);
    Shelf& ShelfFor(int width, int height);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<std::unique_ptr<Texture>> sheets_;
    std::vector<Shelf> shelves_;
    int usedHeight_ = 0;  // of the last sheet
};

}  // namespace wk
