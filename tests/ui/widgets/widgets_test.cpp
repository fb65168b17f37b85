/*
 * Exercises the small interface widgets one by one on a blank page: a grid, swiped pages, a
 * scrolling ticker, a picture animation and two that decide where touches go. Each test builds its
 * widget on the shared canvas, drives it by layout calls, elapsed time or scripted drags, and then
 * reads positions, sizes or visibility.
 */
#include "city/camera/camera_main_menu.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/stage.hpp"
#include "engine/input/input.hpp"
#include "support/game_test.hpp"
#include "ui/widgets/alpha_hit.hpp"
#include "ui/widgets/grid_control_size.hpp"
#include "ui/widgets/lock_input.hpp"
#include "ui/widgets/run_picture_anim.hpp"
#include "ui/widgets/swiping_manager.hpp"
#include "ui/widgets/text_run_hozirontal.hpp"

namespace wk {
namespace {

class WidgetsTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "blank";
        Launch();
        canvas = kit::ScreenCanvas(Stage::Scene(), "canvas", Layer::SceneInterface);
    }

    Ref<Node> canvas;
};

TEST_F(WidgetsTest, AGridSkipsHiddenItemsAndCentresItsLastRow) {
    auto& grid = canvas->AddChild("grid").Add<GridControlSize>();
    grid.numberOfItemInRow = 3;
    grid.anchorsLeft = 0.2f;
    grid.anchorsSpace = 0.3f;
    grid.heightItem = 100;
    grid.spaceOfRow = 10;
    grid.topDistance = 5;
    grid.botDistance = 7;
    grid.isAlignmentCenter = true;
    for (int i = 0; i < 6; ++i) grid.node().AddChild("item").SetActive(i != 1);
    grid.ResetAllItems();
    // With item 1 hidden, children 0, 2 and 3 fill the first row, so child 3 stands in the third
    // column: 0.2 + 2 * 0.3 = 0.8.
    EXPECT_FLOAT_EQ(grid.node().Child(3).placement.anchorMin.x, 0.8f);
    // Two items are left for a row of three, so they shift by half a space: 0.2 + 0.15 = 0.35.
    EXPECT_FLOAT_EQ(grid.node().Child(4).placement.anchorMin.x, 0.35f);
    // The second row is centred at 5 + 100 + 10 + 50 = 165 below the top. The whole grid is 5 +
    // 100 + 10 + 100 + 7 = 222 high, but an empty one has no height at all, not even its margins.
    EXPECT_EQ(grid.node().Child(5).placement.position, (Vec2{0, -165}));
    EXPECT_EQ(grid.node().Size().y, 222);

    grid.node().DestroyChildren();
    grid.ResetAllItems();
    EXPECT_EQ(grid.node().Size().y, 0);
}

TEST_F(WidgetsTest, PagesTurnOnALongSwipeAndStopAtTheEnds) {
    Node& strip = canvas->AddChild("frame", at::Centre(0, 0, 1000, 600)).AddChild("strip", at::Centre(0, 0, 2000, 600));
    strip.Add<Graphic>().raycastTarget = true;
    auto& pages = strip.Add<SwipingManager>();
    pages.totalPages = 2;
    pages.SetupPage(1);
    // Each drag starts at 600 and goes on from the page the last one left. Moving 150 is too short
    // to turn, 250 and 300 turn, and 400 at either end stays there.
    for (const auto& [to, page] : {std::pair{450, 1}, {350, 2}, {200, 2}, {900, 1}, {1000, 1}}) {
        Play("drag 600 1104 " + std::to_string(to) + " 1104\nwait 0.6");
        EXPECT_EQ(pages.CurrentPage(), page) << to;
        EXPECT_FLOAT_EQ(strip.LocalPosition().x, page == 1 ? 500 : -500) << to;
    }
}

TEST_F(WidgetsTest, ATickerScrollsOnlyWhatDoesNotFit) {
    auto& ticker = canvas->AddChild("ticker", at::Centre(0, 0, 400, 60)).Add<TextRunHozirontal>(kit::Outlined(40));
    const auto x = [&](int copy) { return ticker.textRun[copy]->node().placement.position.x; };
    ticker.SetTextRun({"general", "next update"});
    RunSeconds(2.5);
    EXPECT_NEAR(x(0), -150, 10);
    // Two copies run behind each other, one text width plus 80 apart, so that the second follows
    // the first.
    EXPECT_NEAR(x(1) - x(0), ticker.textRun[0]->text->PreferredWidth() + 80, 1);

    ticker.SetTextRun({"UI", "ok"}, TextData{"general", "blank text", {"(1/2)"}, " "});
    RunSeconds(2.5);
    // The short text fits: the offset left by the earlier scrolling must be cleared and the second
    // copy switched off.
    EXPECT_EQ(x(0), 0);
    EXPECT_EQ(ticker.textRun[0]->text->PlainText(), "OK (1/2)");
    EXPECT_FALSE(ticker.textRun[1]->IsActive());
}

TEST_F(WidgetsTest, ATickerShrinksATextALittleTooWideAndRunsOnlyPastItsSmallestSize) {
    auto& ticker = canvas->AddChild("ticker", at::Centre(0, 0, 400, 60)).Add<TextRunHozirontal>(kit::Outlined(40));
    const Text& text = *ticker.textRun[0]->text;
    ticker.SetTextRun({"general", "next update"});
    const float fullWidth = text.PreferredWidth();
    ticker.minFitSize = 30;

    struct Case {
        float share;  // of the full width that there is room for
        bool isRunning;
        float size;
    };
    // With 1.2 of the width there is room for the full size of 40. At 0.85 a smaller size still
    // fits. At 0.6 it would need about 24, which is below 30, so the text stays at 30 and runs.
    for (const auto [share, isRunning, size] : {Case{1.2f, false, 40}, {0.85f, false, 33.3f}, {0.6f, true, 30}}) {
        ticker.node().placement = at::Centre(0, 0, fullWidth * share + ToFloat(ticker.distanceBwRunText), 60);
        ticker.SetTextRun({"general", "next update"});
        RunSeconds(2.5);
        EXPECT_NEAR(text.size, size, 0.1f) << share;
        EXPECT_LE(text.PreferredWidth(), isRunning ? fullWidth : fullWidth * share) << share;
        EXPECT_EQ(ticker.textRun[1]->IsActive(), isRunning) << share;
    }
}

TEST_F(WidgetsTest, APictureAnimationHidesBetweenItsRuns) {
    Image& image = kit::Picture(*canvas, "picture", at::Centre(0, 0, 100, 100));
    image.node().Add<RunPictureAnim>(std::vector(6, kit::Art("Dialog/gift")), 1.0f);
    // The looks fall at about 0.43, 0.86, 1.29 and 1.72 seconds: in the first run, twice in the
    // pause, and in the next run.
    for (const bool isShown : {true, false, false, true}) {
        RunSeconds(0.43);
        EXPECT_EQ(image.IsEnabled(), isShown);
    }
}

TEST_F(WidgetsTest, TouchesPassThroughTheClearPartsOfAPicture) {
    Node& triangle = kit::Picture(*canvas, "sign", at::Centre(0, 0, 440, 440), "Dialog/warning").node();
    triangle.Add<AlphaHit>();
    RunFrames(1);
    // Both points lie inside the 440 by 440 square, 140 from its centre on each axis, so a test of
    // the rectangle alone would hit both. The second is on a clear part of the picture.
    EXPECT_EQ(Input::TapTargetAt({621 - 140, 1104 - 140}), &triangle);
    EXPECT_EQ(Input::TapTargetAt({621 - 140, 1104 + 140}), nullptr);
}

TEST_F(WidgetsTest, ADragFromALockedAreaLeavesTheCameraAlone) {
    const Node& camera = Stage::Scene().AddChild("camera").Add<CameraMainMenu>().node();
    Node& board = kit::WorldCanvas(Stage::Scene(), "board", {}, {});
    kit::Panel(board, "plate", at::Centre(0, 0, 400, 400), kit::Surface::Steel).node().Add<LockInput>();
    Play("drag 621 1104 200 1104\nwait 0.5");
    EXPECT_EQ(camera.WorldPosition(), Vec2{});
    // The same drag, begun outside the 400 by 400 plate, does move the camera, which shows that
    // the first was stopped by the lock and not by its path.
    Play("drag 621 400 200 400\nwait 0.5");
    EXPECT_GT(camera.WorldPosition().x, 1);
}

}  // namespace
}  // namespace wk
