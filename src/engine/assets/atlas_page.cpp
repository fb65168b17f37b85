#include "engine/assets/atlas_page.hpp"

#include <zstd.h>

#include "engine/assets/pack_format.hpp"
#include "engine/core/fault.hpp"

namespace wk {

std::vector<std::uint8_t> AtlasPage::Decode() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * pack_format::kBytesPerPixel);
    if (ZSTD_decompress(pixels.data(), pixels.size(), compressed_.data(), compressed_.size()) != pixels.size())
        ReportContentFault("an atlas page cannot be decoded");
    return pixels;
}

}  // namespace wk
