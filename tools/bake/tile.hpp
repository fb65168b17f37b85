// A picture made ready for an atlas: drawn, trimmed, and set in a gutter that is safe to filter across.
#pragma once

#include <string>
#include <string_view>

#include "bake/cache.hpp"
#include "bake/output.hpp"

namespace wk::bake {

struct Tile {
    static constexpr int kGutter = AtlasPage::kAlignment;

    struct Frame {
        int fullWidth = 0;
        int fullHeight = 0;
        PixelRect kept;  // of the full picture; in the tile it starts one gutter in
    };

    Frame frame;
    std::string key;         // names the pixels
    std::string compressed;  // straight RGBA, Width() x Height()

    int Width() const { return Padded(frame.kept.width); }
    int Height() const { return Padded(frame.kept.height); }
    std::string Pixels() const;

    static constexpr int Padded(int side) { return (side + kGutter - 1) / kGutter * kGutter + 2 * kGutter; }
};

std::string TileKey(const Picture& picture);
Tile MakeTile(const Picture& picture, const Cache& cache);
std::string Compress(std::string_view bytes);

}  // namespace wk::bake
