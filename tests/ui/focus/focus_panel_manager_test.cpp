/*
 * Checks the dark frame around a focus window and how often its callback runs when a touch comes
 * early, late or twice.
 */
#include "ui/focus/focus_panel_manager.hpp"

#include "city/camera/camera_controller.hpp"
#include "engine/core/stage.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class FocusPanelTest : public GameTest {
protected:
    FocusPanelTest() {
        options.galleryPage = "notices";
        Launch();
    }

    static FocusPanelManager& Focus() { return *FocusPanelManager::Instance; }
    static Node& Window() { return *Focus().node().Find("focusPanel"); }

    int done = 0;
    const Action count = [this] { ++done; };
};

TEST_F(FocusPanelTest, TheDarkRectanglesFillWhatTheWindowLeavesOfTheScreen) {
    // The position is the window's centre, measured from the bottom right corner of a screen 1242
    // by 2208. The left edge lies at 1242 - 150 - 500 = 592, the bottom at 600 - 400 = 200, and
    // 2208 - 200 - 800 = 1208 remains above. The window overruns the right edge, so that column is
    // 0 wide.
    Focus().SetFocusDarkPanel({-150, 600}, {1, 0}, {1000, 800}, count);
    const std::vector<Vec2> sizes{{592, 1208}, {1000, 1208}, {0, 1208},  {0, 800},
                                  {0, 200},    {1000, 200},  {592, 200}, {592, 800}};
    for (int i = 0; i < Window().ChildCount(); ++i) EXPECT_EQ(Window().Child(i).Size(), sizes.at(i)) << i;
    RunSeconds(0.6);
    EXPECT_EQ(done, 1);
}

TEST_F(FocusPanelTest, ATouchDuringTheFadeDropsAPlainCallback) {
    Focus().SetFocusDarkPanel({}, {0.5f, 0.5f}, {400, 400}, count);
    Play("tap 100 100\nwait 1");
    // The touch has already closed the window, so this second request must not call back either.
    Focus().SetOffFocusDarkPanel(count);
    RunSeconds(1);
    EXPECT_FALSE(Window().IsActive());
    EXPECT_EQ(done, 0);
}

TEST_F(FocusPanelTest, FocusingAnObjectCallsBackOnceWheneverTheTouchComes) {
    Node& camera = Stage::Scene().AddChild("camera");
    camera.Add<Camera>();
    camera.Add<TouchCamera>();
    camera.Add<CameraController>();
    // Once during the focusing and once after it. Unlike the plain panel, an early touch keeps the
    // callback, and the second tap must not repeat it.
    for (const double untilTouch : {0.3, 1.5}) {
        done = 0;
        Focus().SetFocusObject({0, 2}, count, -80);
        RunSeconds(untilTouch);
        EXPECT_NEAR(camera.WorldPosition().y, 1.2f, 0.01f);
        EXPECT_EQ(Window().placement.position, (Vec2{0, 230}));
        Play("tap 100 100\ntap 100 100\nwait 1");
        EXPECT_FALSE(Window().IsActive());
        EXPECT_EQ(done, 1);
    }
}

}  // namespace
}  // namespace wk
