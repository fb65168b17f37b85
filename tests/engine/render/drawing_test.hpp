// The fixture of tests that draw: a screen canvas, pictures made in code, and screenshots read in canvas units.
#pragma once

#include <zstd.h>

#include <fstream>
#include <sstream>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/camera.hpp"
#include "engine/engine_test.hpp"
#include "engine/render/pixel.hpp"
#include "engine/render/rasteriser.hpp"

namespace wk {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

// A square picture on a page of its own; `paint(x, y)` counts from its bottom left.
inline Sprite MakeSprite(int side, const std::function<Color(int, int)>& paint, SliceBorder border = {}) {
    std::vector<std::uint32_t> pixels;
    for (int y = side - 1; y >= 0; --y)
        for (int x = 0; x < side; ++x) pixels.push_back(ToPixel(paint(x, y)));
    const std::size_t size = pixels.size() * sizeof(std::uint32_t);
    const auto bytes = std::make_shared<std::string>(ZSTD_compressBound(size), '\0');
    bytes->resize(ZSTD_compress(bytes->data(), bytes->size(), pixels.data(), size, 1));

    const auto owner =
        std::make_shared<std::pair<AtlasPage, Sprite::Data>>(AtlasPage(side, side, *bytes, bytes), Sprite::Data{});
    const Vec2 units{ToFloat(side), ToFloat(side)};
    owner->second = {
        &owner->first, "test", {.pixels = {0, 0, side, side}, .quad = {{}, units}, .size = units, .border = border}};
    return Sprite({owner, &owner->second});
}

class DrawingTest : public EngineTest {
protected:
    // One pixel a unit, so that pictures can be checked exactly.
    static constexpr int kSide = 200;

    DrawingTest() {
        Screen::SetCanvasSize({kSide, kSide});
        NewNode().Add<Camera>().size = kSide / kPixelsPerUnit / 2;
        canvas.Add<Canvas>();
        std::ostringstream file;
        file << std::ifstream(WALLKEEP_FONT, std::ios::binary).rdbuf();
        Font::Get(FontWeight::Black).Load(file.str());
    }
    ~DrawingTest() override { Screen::SetCanvasSize(kReferenceCanvas); }

    static Image& AddImage(Node& parent, const Placement& placement, Color color = kWhite, Sprite sprite = {}) {
        return parent.AddChild("image", placement).Add<Image>(std::move(sprite), color);
    }

    static Bitmap Shoot(int side = kSide) {
        Bitmap shot(side, side);
        Rasterise(Renderer::Current().Build(side, side), kBlack, shot);
        return shot;
    }
    // The pixel up and to the right of a point measured from the middle of the screen.
    static std::uint32_t PixelAt(int x, int y) { return Shoot().At(kSide / 2 + x, kSide / 2 - 1 - y); }
    static int Count(Color color) { return static_cast<int>(std::ranges::count(Shoot().pixels, ToPixel(color))); }

    Node& canvas = NewNode();
};

}  // namespace wk
