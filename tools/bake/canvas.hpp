// A cairo context that paints straight into an Image.
#pragma once

#include <cairo.h>

#include <memory>

#include "bake/image.hpp"

namespace wk::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Cairo has no read-only surface, hence the cast.
inline Surface SurfaceOf(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    const int stride = image.width * static_cast<int>(sizeof(std::uint32_t));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, stride),
            cairo_surface_destroy};
}

inline Canvas CanvasOf(Image& image) { return {cairo_create(SurfaceOf(image).get()), cairo_destroy}; }

}  // namespace wk::bake
