// Turns the stage into draw batches. It needs no display, and costs nothing until it is asked to.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/glyph_atlas.hpp"

namespace wk {

struct DrawStats {
    int drawCalls = 0;
    int quads = 0;
};

class Renderer : public Ambient<Renderer> {
public:
    // The screen's canvas fills `width` x `height` pixels. The result holds until the next call or change of scene.
    const Batcher& Build(int width, int height);
    // Of the last build.
    DrawStats Stats() const;
    static Color Background();
    GlyphAtlas& Glyphs() { return glyphs_; }
    // The height in pixels of the last build; 0 before the first.
    int LastHeight() const { return lastHeight_; }

private:
    struct Item {
        const Drawable* drawable;
        DrawState state;
    };

    void Collect();

    std::vector<Item> items_;
    std::vector<std::uint64_t> order_;
    std::vector<std::uint64_t> spareOrder_;
    Batcher batcher_;
    GlyphAtlas glyphs_;
    int lastHeight_ = 0;
};

}  // namespace wk
