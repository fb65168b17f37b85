/*
 * Draws images on a small black canvas and counts pixels of exact colours to check slicing,
 * tiling, filling and aspect. One unit covers one pixel, so expected counts follow directly from
 * the sizes.
 */
#include "engine/render/drawing_test.hpp"

namespace wk {
namespace {

using ImageTest = DrawingTest;

// Red corners of 8 units on green.
Sprite Frame() {
    const auto isBorder = [](int at) { return at < 8 || at >= 24; };
    // Only where both x and y lie in the border is it red, which gives four 8 by 8 corners, 256
    // pixels.
    return MakeSprite(32, [&](int x, int y) { return isBorder(x) && isBorder(y) ? kRed : kGreen; }, {8, 8, 8, 8});
}

TEST_F(ImageTest, NineSliceKeepsItsCornersAndShrinksThemOnlyInASmallBox) {
    Image& image = AddImage(canvas, at::Centre(0, 0, 160, 60), kWhite, Frame());
    EXPECT_EQ(Count(kRed), 4 * 8 * 8);
    image.fill = Fill::FromLeft;
    image.fillAmount = 0.5f;
    // A sliced image is not cut by its fill but squeezed into the filled part: all four corners
    // remain, and the right ones now end at x = 0.
    EXPECT_EQ(Count(kRed), 4 * 8 * 8);
    EXPECT_EQ(PixelAt(-1, 29), ToPixel(kRed));
    EXPECT_EQ(PixelAt(0, 29), ToPixel(kBlack));
    image.node().SetSize({160, 8});
    // Two corners of 8 do not fit in a height of 8, so they shrink by half, in width as well.
    EXPECT_EQ(Count(kRed), 4 * 4 * 4);
    image.SetNativeSize();
    EXPECT_EQ(image.node().Size(), (Vec2{32, 32}));
}

TEST_F(ImageTest, PiecesMeetWithoutGapOrOverlapAtAnyAngle) {
    const Sprite white = MakeSprite(32, [](int, int) { return kWhite; }, {8, 8, 8, 8});
    // At an alpha of 0.2 over black, a gap would show as 0 and an overlap as 0.36. The image is
    // large enough to cover the whole canvas even when turned.
    Image& image = AddImage(canvas, at::Centre(0.3f, 0.7f, 333, 317), kWhite.WithAlpha(0.2f), white);
    for (const bool tiled : {false, true})
        for (const float angle : {0.0f, 17.0f, 90.0f}) {
            image.tiled = tiled;
            image.sliceScale = tiled ? 1.13f : 14.3f;
            image.node().rotation = angle;
            EXPECT_EQ(Count({0.2f, 0.2f, 0.2f}), kSide * kSide) << tiled << ' ' << angle;
        }
}

TEST_F(ImageTest, FillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        Fill fill;
        float amount;
        bool clockwise;
        std::string_view quarters;  // top left, top right, bottom left, bottom right
    };
    Image& image = AddImage(canvas, at::Centre(0, 0, 100, 100));
    for (const Case& c : {Case{Fill::FromLeft, 0.5f, true, "x.x."}, Case{Fill::FromRight, 0.5f, true, ".x.x"},
                          Case{Fill::FromTop, 0.5f, true, "xx.."}, Case{Fill::FromBottom, 0.5f, true, "..xx"},
                          Case{Fill::RadialTop, 0.25f, true, ".x.."}, Case{Fill::RadialTop, 0.75f, false, "x.xx"},
                          Case{Fill::RadialLeft, 0.5f, true, "xx.."}, Case{Fill::RadialBottom, 0, true, "...."},
                          Case{Fill::FromLeft, 7, true, "xxxx"}}) {
        image.fill = c.fill;
        image.fillAmount = c.amount;
        image.fillClockwise = c.clockwise;
        std::string quarters;
        for (const int y : {25, -25})
            for (const int x : {-25, 25}) quarters += PixelAt(x, y) == kWhitePixel ? 'x' : '.';
        EXPECT_EQ(quarters, c.quarters);
        // The amount is bounded first, so 7 fills the same 10,000 pixels as 1.
        EXPECT_EQ(Count(kWhite), ToInt(Clamp01(c.amount) * 100 * 100));
    }
}

TEST_F(ImageTest, APictureKeepsItsShapeOrRepeats) {
    Image& image = AddImage(canvas, at::Centre(0, 0, 72, 32), kWhite, MakeSprite(32, [](int, int) { return kRed; }));
    image.preserveAspect = true;
    EXPECT_EQ(Count(kRed), 32 * 32);
    image.sprite = Frame();
    EXPECT_EQ(Count(kRed), 4 * 8 * 8);
    image.tiled = true;
    // Tiling repeats the whole sprite, borders included, and ignores preserveAspect: 72 units hold
    // two full frames with 8 corners, and an 8-unit strip with 2 more.
    EXPECT_EQ(Count(kRed), 10 * 8 * 8);
}

}  // namespace
}  // namespace wk
