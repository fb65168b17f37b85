/*
 * Scrolls a list by drag, flick, wheel and code, and compares the offset and the place of single
 * rows with values worked out from the sizes. The fixture's rows make 3,000 of content in a view
 * of 1,000, so the offset runs from 0 to 2,000. The last test leaves scrolling aside and checks
 * the stack and grid layouts that size such content.
 */
#include "engine/widgets/scroll_view.hpp"

#include "engine/input/touch_test.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/layout.hpp"

namespace wk {
namespace {

// Thirty buttons, 100 high, in a view of 1000.
class ScrollViewTest : public TouchTest {
protected:
    ScrollViewTest() {
        view.content = view.node().AddChild("content", at::TopBand(0, 0));
        view.content->Add<StackLayout>().fitsContent = true;
        for (int i = 0; i < 30; ++i)
            view.content->AddChild("row", at::TopBand(0, 100)).Add<Button>().onClick.AddUnowned([this] { ++clicks; });
        // The stack places the rows and sizes the content during a frame; before it there is no
        // height to scroll.
        RunFrames(1);
    }
    // Gives the height of a row's centre above the middle of the canvas. At rest row 0 is at 500 -
    // 50 = 450, and scrolling by 300 lifts it to 750.
    float RowY(int row) const {
        return Screen::FromWorld(view.content->Child(row).WorldPosition()).y - Screen::CanvasSize().y / 2;
    }

    ScrollView& view = canvas.AddChild("view", at::Centre(0, 0, 800, 1000)).Add<ScrollView>();
    int clicks = 0;
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsAndAPressCatchesTheGlide) {
    Drag({0, 10}, {0, 310});
    EXPECT_NEAR(RowY(0), 750, 1);
    Flick({0, 0}, {0, 300});
    RunSeconds(0.2f);
    // The two gestures add up to 600, so an offset above 750 can come only from the glide.
    EXPECT_GT(view.Offset(), 750);
    // A press on a gliding list stops it and is not passed on as a click; the same tap on the
    // resting list further down is.
    Tap({0, 10});
    const float caught = view.Offset();
    RunSeconds(1);
    EXPECT_EQ(view.Offset(), caught);
    EXPECT_EQ(clicks, 0);
    Tap({0, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBack) {
    Down({});
    Slide({}, {0, -400});
    // Past the end the content follows with resistance: 400 of finger travel moves it by less than
    // 300.
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
    Up({0, -400});
    RunSeconds(1);
    EXPECT_EQ(view.Offset(), 0);

    Flick({0, -450}, {0, 450});
    RunSeconds(2);
    EXPECT_EQ(view.Offset(), 2000);
    // Three rows are left, 300 in a view of 1,000, so there is nothing to scroll and the list must
    // return to its start.
    for (int row = 3; row < 30; ++row) view.content->Child(row).SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(RowY(0), 450, 0.1f);
}

TEST_F(ScrollViewTest, CodeAndTheWheelPlaceIt) {
    view.SetActive(false);
    view.node().SetScale(0);
    view.content->AddChild("late", at::TopBand(0, 500)).SetAsFirstSibling();
    // The new first row makes child 11 the former row 10. No frame has run since and the scale is
    // 0, so the place has to come from the layout, not from world positions: 500 + 10 * 100 + 50 =
    // 1550 down, an offset of 1050.
    view.ScrollTo(view.content->Child(11));
    view.node().SetScale(1);
    view.SetActive(true);
    EXPECT_NEAR(RowY(11), 0, 0.1f);

    view.SetNormalized(1);
    Input::FeedWheel(OnScreen({}), 1);
    RunSeconds(1);
    EXPECT_THAT(view.Normalized(), testing::AllOf(testing::Lt(1), testing::Gt(0.8f)));
}

TEST_F(ScrollViewTest, NestedViewsShareDragsByDirection) {
    auto& strip = view.content->AddChild("strip", at::TopBand(0, 100)).Add<ScrollView>(Axis::Horizontal);
    // As child 4 the strip is centred at 450 - 400 = 50, where both drags begin. The mostly
    // sideways one moves the strip, the mostly upright one the list around it.
    strip.node().SetSiblingIndex(4);
    strip.content = strip.node().AddChild("content", at::Centre(0, 0, 3000, 100));
    RunFrames(1);
    Drag({0, 50}, {-200, 60});
    Drag({0, 50}, {10, 350});
    EXPECT_NEAR(strip.Offset(), 200, 1);
    EXPECT_NEAR(view.Offset(), 300, 1);
}

using LayoutTest = EngineTest;

TEST_F(LayoutTest, AStackFitsAroundAGridAndSkipsWhatIsHiddenOrIgnored) {
    Node& column = NewNode(at::Centre(0, 0, 400, 0).Pivot(0, 1));
    auto& stack = column.Add<StackLayout>(StackLayout::Direction::Down, 10.0f);
    stack.padding = Padding::All(20);
    stack.fitsContent = true;
    column.AddChild("backdrop", at::Fill()).Add<IgnoreLayout>();
    column.AddChild("hidden", at::Centre(0, 0, 50, 50)).SetActive(false);
    Node& title = column.AddChild("title", at::Centre(0, 0, 100, 40).Pivot(1, 0));
    auto& grid = column.AddChild("grid", at::TopBand(0, 0)).Add<GridLayout>(Vec2{100, 50}, Vec2{20, 5});
    grid.fitsContent = grid.alignsLastRow = true;
    for (int i = 0; i < 4; ++i) grid.node().AddChild("cell");

    stack.Apply();
    // Three cells fit in the inner width of 360, since 3 * 100 + 2 * 20 = 340, so four cells take
    // two rows, 105 high. The column is then 20 + 40 + 10 + 105 + 20 = 195; the hidden and the
    // ignored child add neither height nor spacing.
    EXPECT_EQ(column.Size(), (Vec2{400, 195}));
    EXPECT_EQ(title.WorldRect(), (Rect{{150, -60}, {250, -20}}));
    EXPECT_EQ(grid.node().Child(0).WorldRect(), (Rect{{30, -120}, {130, -70}}));
    // The row of three is centred with 10 to spare on each side, hence 30 for the first cell. The
    // lone cell of the last row is centred by itself, at 150.
    EXPECT_EQ(grid.node().Child(3).WorldRect(), (Rect{{150, -175}, {250, -125}}));
}

}  // namespace
}  // namespace wk
