/*
 * Draws small scenes through the renderer and checks the pixels, the batches and what a touch at
 * the same place would pick. Scenes are built from sprites under the camera and images on a
 * canvas, then rasterised to a bitmap of one pixel a canvas unit, where 100 pixels make one world
 * unit. The last tests cover how a window is fitted and painted. Expected colours and counts
 * follow from the geometry, so changing a size or position means working them out again.
 */
#include <SDL.h>

#include <limits>
#include <ranges>

#include "engine/render/drawing_test.hpp"
#include "engine/render/picking.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/viewport.hpp"
#include "engine/render/window_painter.hpp"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using RendererTest = DrawingTest;

// Red for x below 20 and green from there, so one pixel 5 to the right of the centre tells which
// way round the picture is.
Sprite RedBesideGreen() {
    return MakeSprite(40, [](int x, int) { return x < 20 ? kRed : kGreen; });
}

TEST_F(RendererTest, DrawingAndPickingShareLayerThenOrderThenTree) {
    Image& first = AddImage(canvas, at::Fill(), kWhite);
    Image& second = AddImage(canvas, at::Fill(), kBlue);
    first.raycastTarget = second.raycastTarget = true;
    Node& world = NewNode();
    auto& sprite = world.Add<SpriteRenderer>(RedBesideGreen());
    auto& area = world.Add<HitArea>(Rect::Around({}, {1, 1}));
    // Sprite and hit area sit on one node and get the same sorting, so one call compares what is
    // drawn on top with what is picked first. `nodes` runs from top to bottom.
    const auto expectOnTop = [&](Sorting sorting, Color color, std::vector<Node*> nodes) {
        sprite.sorting = area.sorting = sorting;
        EXPECT_EQ(PixelAt(5, 0), ToPixel(color));
        EXPECT_EQ(Pick({}), nodes);
        EXPECT_EQ(PickTop({}), nodes.front());
    };
    // With equal sorting the later node in the tree wins, and `world` was made after the canvas.
    expectOnTop({0, 0}, kGreen, {&world, &second.node(), &first.node()});
    expectOnTop({0, -1}, kBlue, {&second.node(), &first.node(), &world});
    expectOnTop({1, -100000}, kGreen, {&world, &second.node(), &first.node()});
    // A nested canvas sorts its own content: layer 2 lifts the first image above layer 1, however
    // high the order there.
    first.node().Add<Canvas>(Canvas::Kind::Nested, Sorting{2, 0});
    expectOnTop({1, 100000}, kWhite, {&first.node(), &world, &second.node()});
}

// Enough to be sorted by digits rather than by comparing, with ties, negatives and the extremes among them.
TEST_F(RendererTest, ACrowdKeepsLayerThenOrderThenTree) {
    constexpr int kCrowd = 600;
    constexpr int kRow = 40;
    constexpr float kStep = 0.04f;
    const Sprite dot = MakeSprite(2, [](int, int) { return kWhite; });
    const std::array layers{0, -1, 2, 0};
    const std::array orders{0, 7, -7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0, 300000};
    std::vector<std::pair<Sorting, int>> expected;
    for (int i = 0; i < kCrowd; ++i) {
        // The lengths 4 and 7 share no factor, so all 28 pairs of positions come up, each at least
        // 21 times in 600. That gives the ties.
        const Sorting sorting{layers[i % layers.size()], orders[i * 5 % orders.size()]};
        // Steps of 4 pixels in rows of 40 keep the whole crowd on the screen, so none is left out
        // of the quads.
        auto& sprite = NewNode(at::Centre(ToFloat(i % kRow) * kStep - 0.8f, ToFloat(i / kRow) * kStep - 0.8f))
                           .Add<SpriteRenderer>(dot, sorting);
        // The colour carries the index: 599 becomes red 87 and green 2, read back below as 87 + 2
        // * 256.
        sprite.color = {ToFloat(i % 256) / 255, ToFloat(i / 256) / 255, 0, 1};
        expected.emplace_back(sorting, i);
    }
    std::ranges::sort(expected);  // ties go by the index, which is tree order

    const Batcher& batcher = Renderer::Current().Build(kSide, kSide);
    // With one batch, the list of quads is the complete drawing order.
    ASSERT_EQ(batcher.Batches().size(), 1u);
    std::vector<int> drawn;
    for (const Quad& quad : batcher.Quads())
        drawn.push_back(static_cast<int>(ChannelOf(quad[0].rgba, 0) + ChannelOf(quad[0].rgba, 1) * 256));
    EXPECT_THAT(drawn, ElementsAreArray(expected | std::views::values));
}

TEST_F(RendererTest, SpritesFlipAndFollowTheCameraWhileTheCanvasStays) {
    auto& sprite = NewNode().Add<SpriteRenderer>(RedBesideGreen());
    AddImage(canvas, at::Centre(0, 80, 10, 10), kBlue);
    EXPECT_EQ(Count(kRed), 20 * 40);
    sprite.flipX = true;
    EXPECT_EQ(PixelAt(5, 0), ToPixel(kRed));
    // A negative scale mirrors the flipped picture back, so green is on the right again.
    sprite.node().scale.x = -1;
    EXPECT_EQ(PixelAt(5, 0), ToPixel(kGreen));
    // Half a unit is 50 pixels, so what was at 5 is now at -45, while the canvas image stays at
    // its place.
    Camera::Main()->node().SetLocalPosition({0.5f, 0});
    EXPECT_EQ(PixelAt(-45, 0), ToPixel(kGreen));
    EXPECT_EQ(PixelAt(0, 80), ToPixel(kBlue));
}

TEST_F(RendererTest, OnlyWhatCanBeSeenIsBatchedAndOnePageIsOneCall) {
    const Sprite picture = RedBesideGreen();
    // The camera sees one unit to each side, so the sprite at 5 is off the screen and three
    // remain.
    for (const float x : {-0.5f, 0.0f, 0.5f, 5.0f}) NewNode(at::Centre(x, 0)).Add<SpriteRenderer>(picture);
    AddImage(canvas, at::Fill()).SetEnabled(false);
    AddImage(canvas, at::Fill()).SetActive(false);
    AddImage(canvas, at::Fill()).node().Add<CanvasGroup>().alpha = 0;
    Shoot();
    EXPECT_EQ(Renderer::Current().Stats().quads, 3);
    EXPECT_EQ(Renderer::Current().Stats().drawCalls, 1);
    EXPECT_EQ(ListVisible().size(), 3u);
}

TEST_F(RendererTest, ClipsAndGroupsBindPicturesAndTouchesAlike) {
    Node& window = canvas.AddChild("window", at::Centre(0, 0, 40, 20));
    window.Add<Clip>();
    auto& group = window.Add<CanvasGroup>();
    Image& image = AddImage(window, at::Centre(0, 0, 150, 150));
    image.raycastTarget = true;
    image.node().rotation = 30;
    // Even turned, the image covers the whole window, since its sides are 75 from the centre and
    // the window's corners about 22. The count is therefore exactly the clip.
    EXPECT_EQ(Count(kWhite), 40 * 20);
    EXPECT_EQ(ListVisible().at(0).screenRect, Rect::Around({100, 100}, {40, 20}));
    // The clip ends at 20 pixels, or 0.2 units. The image goes on beyond it, but no longer takes
    // touches.
    EXPECT_THAT(Pick({0.19f, 0}), ElementsAre(&image.node()));
    EXPECT_THAT(Pick({0.21f, 0}), IsEmpty());

    group.alpha = image.node().Add<CanvasGroup>().alpha = 0.5f;
    // Nested groups multiply: 0.5 * 0.5 leaves a quarter of white over black.
    EXPECT_EQ(Count({0.25f, 0.25f, 0.25f}), 40 * 20);
    group.blocksRaycasts = group.interactable = false;
    EXPECT_THAT(Pick({}), IsEmpty());
    EXPECT_FALSE(CanvasGroup::IsInteractable(image.node()));
}

TEST_F(RendererTest, AHitAreaIsItsPolygonUnderTheNodesTransform) {
    Node& node = NewNode();
    node.Add<HitArea>(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}});
    node.scale = {-0.5f, 0.5f};
    EXPECT_EQ(PickTop({-0.1f, 0.1f}), &node);
    // In the node's own units this is (0.8, 0.8), inside the triangle's bounding box but beyond
    // its slanted side.
    EXPECT_EQ(PickTop({-0.4f, 0.4f}), nullptr);
    // A scale of zero cannot be inverted to bring the point into the node, so not even the origin
    // may hit.
    node.SetScale(0);
    EXPECT_EQ(PickTop({}), nullptr);
}

TEST_F(RendererTest, AddedLightSaturatesAndShrunkDetailAverages) {
    AddImage(canvas, at::Fill(), {1, 0.2f, 0});
    AddImage(canvas, at::Fill(), {1, 0.2f, 0}).blend = Blend::Additive;
    EXPECT_EQ(PixelAt(0, 0), ToPixel({1, 0.4f, 0}));

    // Sampled from the full page, every pixel would miss the stripes.
    AddImage(canvas, at::Fill(), kWhite, MakeSprite(kSide, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; }));
    // Each pixel now covers 4 columns, one white and three black: 255 / 4 is about 64.
    EXPECT_NEAR(ChannelOf(Shoot(kSide / 4).At(20, 20), 0), 64, 1);
}

TEST_F(RendererTest, AnEnlargedPictureIsSmoothUprightMirroredAndTurned) {
    const Sprite ramp = MakeSprite(16, [](int x, int) { return Color{ToFloat(x) / 15, 0, 0}; });
    Node& node = AddImage(canvas, at::Centre(0, 0, 320, 320), kWhite, ramp).node();
    for (const float angle : {0.0f, 180.0f, 20.0f}) {
        node.rotation = angle;
        const Bitmap shot = Shoot();
        for (int x = 0; x < kSide; ++x) {
            // Takes the pixel's centre, projects it on the picture's turned x axis and divides by
            // 20 pixels a texel; 7.5 is the middle of 16 texels. Upright at x = 99 that is 7.475,
            // and with 17 levels a texel the red is 127.
            const float texel = Dot({ToFloat(x) - 99.5f, -0.5f}, Affine::From({}, angle, {1, 1}).xAxis) / 20 + 7.5f;
            ASSERT_NEAR(ChannelOf(shot.At(x, kSide / 2), 0), ToInt(std::round(texel * 17)), 1) << angle << ' ' << x;
        }
    }
}

// Upright and turned, since a turned quad reads texels on every side of its own.
TEST_F(RendererTest, APageIsDecodedOnlyWhereItIsDrawnFromAndDrawsAsIfWhole) {
    constexpr int kPage = 512;
    for (const float angle : {0.0f, 20.0f}) {
        const Sprite ramp =
            MakeSprite(kPage, [](int x, int y) { return Color{ToFloat(x) / kPage, ToFloat(y) / kPage, 1}; });
        // Four pixels a texel, so the screen shows only the middle of the page.
        AddImage(canvas, at::Centre(0, 0, 4 * kPage, 4 * kPage), kWhite, ramp).node().rotation = angle;
        const Bitmap fromWhatWasDrawn = Shoot();
        Texture& texture = Texture::OfPage(ramp.Page(), 0);
        const TexelView decoded = texture.Wanted();
        // The ramp has full blue everywhere, so a zero texel can only be one that was not decoded.
        EXPECT_EQ(decoded.texels[0], 0u) << "a corner far off the screen";
        EXPECT_NE(decoded.texels[kPage / 2 * kPage + kPage / 2], 0u);

        // Gets the whole page decoded; the second shot must then equal the one drawn from a part
        // of it.
        texture.Pixels();
        EXPECT_EQ(Shoot().pixels, fromWhatWasDrawn.pixels) << angle;
        canvas.DestroyChildren();
    }
}

TEST(ViewportTest, TallWindowsGainCanvasAndWideOnesGetBars) {
    EXPECT_EQ(Viewport::For(621, 1400).canvasSize, (Vec2{1242, 2800}));
    // Height sets the scale here: 1104 pixels for 2208 units leaves 621 for the width, and (2621 -
    // 621) / 2 = 1000 for each bar.
    const Viewport wide = Viewport::For(2621, 1104);
    EXPECT_EQ(wide.pixels, (PixelRect{1000, 0, 621, 1104}));
    EXPECT_EQ(wide.ToScreen({1000, 0}), (Vec2{0, 2208}));
    EXPECT_EQ(wide.ToScreen({1621, 1104}), (Vec2{1242, 0}));
    EXPECT_GT(Viewport::For(0, 0).pixels.width, 0);
}

// The second painter also finds textures that the first one had uploaded.
TEST_F(RendererTest, EachWayOfPaintingAWindowShowsThePictureBetweenBars) {
    AddImage(canvas, at::Fill(), kWhite, RedBesideGreen());
    using enum WindowPainter::Method;
    for (const auto method : {Geometry, Geometry, Rasteriser}) {
        Bitmap window(190, 160);
        // The surface borrows this bitmap's memory, so SDL paints straight into it and it has to
        // outlive the surface.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(window.pixels.data(), window.width, window.height, 32,
                                                                  window.Pitch(), SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        WindowPainter(renderer, method).Paint();
        SDL_RenderPresent(renderer);
        // At a height of 160 the picture is 90 wide, from 50 to 140. The samples lie 5 pixels to
        // either side of both edges.
        EXPECT_THAT((std::array{window.At(45, 80), window.At(55, 80), window.At(135, 80), window.At(145, 80)}),
                    ElementsAre(ToPixel(kBlack), ToPixel(kRed), ToPixel(kGreen), ToPixel(kBlack)));
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

}  // namespace
}  // namespace wk
