/*
 * Renders, paints and saves blocks of pixels through librsvg and cairo, and measures and cuts them
 * with plain loops. The library calls reach an Image through CanvasOf and SurfaceOf, while
 * DrawnBounds and Crop read its pixels directly. Failures in rendering or writing become an Error
 * with the file's name.
 */
#include "bake/image.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "bake/canvas.hpp"
#include "bake/error.hpp"
#include "bake/support.hpp"

namespace wk::bake {

Image RenderSvg(std::string_view svg, int width, int height, const std::filesystem::path& source) {
    Image image(width, height);
    GError* failure = nullptr;
    // Loading and rendering both report through `failure`, so one check after the handle is
    // released serves them.
    if (auto* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure)) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(handle, CanvasOf(image).get(), &viewport, &failure);
        g_object_unref(handle);
    }
    if (!failure) return image;
    // Copies the message, which g_error_free is about to release.
    const Error error(source, Trim(failure->message));
    g_error_free(failure);
    throw error;
}

void Draw(Image& canvas, const Image& top, const Affine& transform, float opacity) {
    // cairo cannot invert such a matrix and would put the context into an error state; a picture
    // flattened to nothing has nothing to paint.
    if (transform.Determinant() == 0) return;
    const auto wide = [](float value) { return static_cast<double>(value); };
    const auto& [x, y, origin] = transform;
    const cairo_matrix_t matrix{wide(x.x), wide(x.y), wide(y.x), wide(y.y), wide(origin.x), wide(origin.y)};
    const Canvas cairo = CanvasOf(canvas);
    cairo_transform(cairo.get(), &matrix);
    cairo_set_source_surface(cairo.get(), SurfaceOf(top).get(), 0, 0);
    cairo_paint_with_alpha(cairo.get(), wide(opacity));
}

PixelRect DrawnBounds(const Image& image) {
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            // Rows come in rising order, so the last hit is the lowest. A single pixel at (3, 2)
            // gives {3, 2, 1, 1}.
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

// `area` must lie within the image, as At checks no bounds.
Image Crop(const Image& image, const PixelRect& area) {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) part.At(x, y) = image.At(area.x + x, area.y + y);
    return part;
}

void WritePng(const Image& image, const std::filesystem::path& file) {
    if (cairo_surface_write_to_png(SurfaceOf(image).get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw Error(file, "cannot be written");
}

}  // namespace wk::bake
