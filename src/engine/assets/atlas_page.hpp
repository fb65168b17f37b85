// One picture of an atlas, which stays compressed until the renderer asks for its pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace wk {

class AtlasPage {
public:
    // Page sizes and sprite corners are multiples of this, and each sprite has a gutter this wide, so a page may be
    // shrunk by 2 or 4 without neighbours running into each other.
    static constexpr int kAlignment = 4;

    // `storage` keeps the bytes behind `compressed` alive.
    AtlasPage(int width, int height, std::string_view compressed, std::shared_ptr<const void> storage)
        : width_(width), height_(height), compressed_(compressed), storage_(std::move(storage)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    // R, G, B, A bytes, top row first. Alpha is straight, and colour is bled into the clear pixels around each shape.
    std::vector<std::uint8_t> Decode() const;
    // The same a few rows at a time, from the top: `take` is called each time `band` has been filled.
    void DecodeBands(std::span<std::byte> band, const std::function<void()>& take) const;

    // The renderer's slot. Resources::ReleaseUnused empties it once no sprite of the page is held.
    mutable std::shared_ptr<void> texture;

private:
    int width_;
    int height_;
    std::string_view compressed_;
    std::shared_ptr<const void> storage_;
};

}  // namespace wk
