/*
 * Paints pictures with their labels and guides onto one PNG to look over. Arrange sets the boxes
 * in rows, and FittingZoom tries it at ever smaller zooms until the sheet fits a screen.
 * WriteContactSheet then draws the pictures in parallel but paints them one by one, as they share
 * the sheet. Boxes and pictures belong together by index, so Arrange must give one box for each
 * picture, in order.
 */
#include "bake/contact_sheet.hpp"

#include <algorithm>
#include <cmath>

#include "bake/canvas.hpp"
#include "bake/error.hpp"
#include "bake/support.hpp"

namespace wk::bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kScreenHeight = 1300;
constexpr int kMaxSheetSide = 32000;  // cairo's limit
constexpr int kGap = 10;
constexpr int kLabelHeight = 18;
// An estimate for kFontSize; Arrange reserves room for labels with it instead of measuring the
// text.
constexpr int kLetterWidth = 7;
constexpr double kFontSize = 13;
constexpr std::uint32_t kPaper = 0xff2b3a55;
constexpr std::uint32_t kBox = 0xff8a97a8;
constexpr std::uint32_t kGuide = 0xffff2fd0;

struct Sheet {
    std::vector<PixelRect> boxes;
    int width = 0;
    int height = 0;
};

// A bare number says little, so a frame keeps its sheet's name where that starts.
std::string Label(const Picture& picture) {
    const std::vector<std::string> parts = Split(picture.path, "/");
    // "hero/walk/0" gives "walk/0", but "hero/walk/1" just "1".
    if (parts.size() > 1 && parts.back() == "0") return parts[parts.size() - 2] + "/0";
    return parts.empty() ? "" : parts.back();
}

Sheet Arrange(std::span<const Picture> pictures, float zoom) {
    Sheet sheet;
    int x = kGap, y = kGap;
    for (const Picture& picture : pictures) {
        const int width = ToInt(std::ceil(picture.size.x * zoom)), height = ToInt(std::ceil(picture.size.y * zoom));
        // A small picture gets the width of its label: 20 pixels with six letters take 42 + 10 =
        // 52.
        const int cell = std::max(width, kLetterWidth * static_cast<int>(Label(picture).size())) + kGap;
        // The first box of a row is placed even if it is too wide, so the sheet can outgrow
        // kSheetWidth; FittingZoom checks for that.
        if (x > kGap && x + cell > kSheetWidth) {
            x = kGap;
            // The height reaches below the tallest box so far, so rows cannot overlap.
            y = sheet.height;
        }
        sheet.boxes.push_back({x, y + kLabelHeight, width, height});
        x += cell;
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, y + kLabelHeight + height + kGap);
    }
    return sheet;
}

float FittingZoom(std::span<const Picture> pictures) {
    constexpr float kSmallest = 0.25f;
    // If none of these fits, the smallest zoom is returned untested, and the sheet may then be
    // larger than a screen.
    for (const float zoom : {1.0f, 0.85f, 0.7f, 0.6f, 0.5f, 0.4f, 0.33f})
        if (const Sheet sheet = Arrange(pictures, zoom); sheet.height <= kScreenHeight && sheet.width <= kSheetWidth)
            return zoom;
    return kSmallest;
}

void Fill(Image& image, const PixelRect& area, std::uint32_t colour) {
    // Cut to the image, so guides may reach over its edge.
    for (int y = std::max(0, area.y); y < std::min(image.height, area.y + area.height); ++y)
        for (int x = std::max(0, area.x); x < std::min(image.width, area.x + area.width); ++x) image.At(x, y) = colour;
}

// Ticks outside the box mark the slices, and a small cross a pivot that is off centre.
void DrawGuides(Image& image, const PixelRect& box, const Picture& picture, float zoom) {
    constexpr int kTick = 4;
    const SliceBorder& border = picture.border;
    if (!border.IsEmpty()) {
        // Borders are measured inwards from the edges in the picture's units: width 100 with 20
        // left and 30 right at zoom 0.5 puts ticks at 10 and 35.
        for (const float x : {border.left, picture.size.x - border.right})
            Fill(image, {box.x + ToInt(x * zoom), box.y + box.height, 1, kTick}, kGuide);
        for (const float y : {border.top, picture.size.y - border.bottom})
            Fill(image, {box.x - kTick, box.y + ToInt(y * zoom), kTick, 1}, kGuide);
    }
    if (picture.pivot == Picture{}.pivot) return;
    const int x = box.x + ToInt(picture.pivot.x * ToFloat(box.width));
    // The pivot counts from the bottom and pixels from the top: 0.25 in a box 200 high lies 150
    // down.
    const int y = box.y + ToInt((1 - picture.pivot.y) * ToFloat(box.height));
    Fill(image, {x - kTick, y, 2 * kTick + 1, 1}, kGuide);
    Fill(image, {x, y - kTick, 1, 2 * kTick + 1}, kGuide);
}

void DrawLabel(Image& image, const PixelRect& box, const std::string& label) {
    const Canvas cairo = CanvasOf(image);
    cairo_select_font_face(cairo.get(), "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo.get(), kFontSize);
    cairo_set_source_rgb(cairo.get(), 1, 1, 1);
    // Sets the baseline 5 pixels above the box, in the strip that Arrange left free.
    cairo_move_to(cairo.get(), box.x, box.y - kGap / 2);
    cairo_show_text(cairo.get(), label.c_str());
}

}  // namespace

void WriteContactSheet(std::span<const Picture> pictures, const std::filesystem::path& png, float zoom) {
    if (pictures.empty()) throw Error(png, "there is nothing to show");
    // Zero or less asks for a zoom to be chosen.
    if (zoom <= 0) zoom = FittingZoom(pictures);
    const Sheet sheet = Arrange(pictures, zoom);
    if (std::max(sheet.width, sheet.height) > kMaxSheetSide) throw Error(png, "too many pictures for one sheet");

    std::vector<Image> drawn(pictures.size());
    // Each worker fills its own slot, but the draw functions run at the same time, so they must
    // not change anything they share.
    ParallelFor(pictures.size(), [&](std::size_t i) { drawn[i] = pictures[i].draw(); });

    Image image(sheet.width, sheet.height);
    Fill(image, {0, 0, image.width, image.height}, kPaper);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const PixelRect& box = sheet.boxes[i];
        // Taken from the real sizes and not from `zoom`, because boxes are rounded up and a
        // picture may be drawn at another resolution: 66 pixels in a box of 17 are scaled by
        // 17/66.
        const Vec2 scale{ToFloat(box.width) / ToFloat(drawn[i].width), ToFloat(box.height) / ToFloat(drawn[i].height)};
        Fill(image, box, kBox);
        Draw(image, drawn[i], Affine::From({ToFloat(box.x), ToFloat(box.y)}, 0, scale));
        DrawGuides(image, box, pictures[i], zoom);
        DrawLabel(image, box, Label(pictures[i]));
    }
    WritePng(image, png);
}

}  // namespace wk::bake
