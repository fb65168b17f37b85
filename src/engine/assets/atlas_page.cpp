/*
 * Unpacks an atlas page's zstd data into pixels, at once or through a caller's small buffer, and
 * reports a content fault when the data falls short.
 */
#include "engine/assets/atlas_page.hpp"

#include <zstd.h>

#include "engine/assets/pack_format.hpp"
#include "engine/core/fault.hpp"

namespace wk {

std::vector<std::uint8_t> AtlasPage::Decode() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * pack_format::kBytesPerPixel);
    // zstd's error codes are huge sizes, so this one comparison catches them as well as a short
    // page.
    if (ZSTD_decompress(pixels.data(), pixels.size(), compressed_.data(), compressed_.size()) != pixels.size())
        ReportContentFault("an atlas page cannot be decoded");
    return pixels;
}

void AtlasPage::DecodeBands(std::span<std::byte> band, const std::function<void()>& take) const {
    const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(), ZSTD_freeDStream);
    ZSTD_inBuffer in{compressed_.data(), compressed_.size(), 0};
    const std::size_t total = static_cast<std::size_t>(width_) * height_ * pack_format::kBytesPerPixel;
    // Only full bands reach `take`: 10 rows in bands of 4 give two calls, so the band's size must
    // divide the page's.
    for (std::size_t done = 0; done + band.size() <= total; done += band.size()) {
        for (ZSTD_outBuffer out{band.data(), band.size(), 0}; out.pos < out.size;) {
            // Both positions only grow, so an unchanged sum means the input has run dry and the
            // loop would never end.
            const std::size_t progress = in.pos + out.pos;
            if (ZSTD_isError(ZSTD_decompressStream(stream.get(), &out, &in)) || in.pos + out.pos == progress)
                return ReportContentFault("an atlas page cannot be decoded");
        }
        take();
    }
}

}  // namespace wk
