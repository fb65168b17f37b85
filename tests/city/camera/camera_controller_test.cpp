/*
 * Checks camera moves and zooms, the touch block that goes with them, and the drag lock held by
 * dialogs and panels. CameraController is driven through static calls that act on the camera in
 * the current scene, so each test first adds one. Completion callbacks are counted in done, which
 * tells a motion that finished from one that was cut short.
 */
#include "city/camera/camera_main_menu.hpp"
#include "engine/core/stage.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/common_messages.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/panel/full_size_panel_manager.hpp"
#include "ui/widgets/block_canvas.hpp"

namespace wk {
namespace {

class EmptyPanel : public FullSizePanel {
    void OnBuild() override { BuildScreen({.title = {"setting", "honour"}}); }
};

class CameraControllerTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "blank";
        Launch();
    }

    static void LeaveScene() { Stage::Current().ReplaceScene(std::make_unique<Node>("Scene")); }
    static Node& AddCityCamera() { return Stage::Scene().AddChild("camera").Add<CameraMainMenu>().node(); }
    // The input flag and the block canvas must agree, and this is verified on every query,
    // whichever answer the caller expects.
    static bool IsBlocked() {
        EXPECT_EQ(TouchCamera::IsIgnoringInput(), BlockCanvas::Instance->blockCamera->IsActive());
        return TouchCamera::IsIgnoringInput();
    }

    int done = 0;
    const Action count = [this] { ++done; };
};

TEST_F(CameraControllerTest, FocusMovesThenZoomsInRealTimeWithTouchesBlocked) {
    const Node& camera = AddCityCamera();
    Time::SetScale(0);
    CameraController::SetFocusCam({20, 0}, count);
    // At time scale 0 only real time can advance the motion. After 0.6 s the move has arrived but
    // the zoom is still running, so the block holds and the callback waits for the zoom to end.
    RunSeconds(0.6);
    EXPECT_EQ(camera.WorldPosition(), (Vec2{20, 0}));
    EXPECT_TRUE(IsBlocked() && done == 0);
    RunSeconds(0.2);
    EXPECT_EQ(CameraController::mainCamera->size, 10);
    EXPECT_TRUE(!IsBlocked() && done == 1);

    // The requested height of -100 lies beyond the camera's bounds and is held at -22.2.
    CameraController::SetCamPosition({0, -100}, true);
    EXPECT_FLOAT_EQ(camera.WorldPosition().y, -22.2f);
}

TEST_F(CameraControllerTest, ABlockEndsHoweverItsMotionDoes) {
    Node& camera = AddCityCamera();
    // A replacing move that does not block, a killed tween and a lost scene must all lift the
    // block. LeaveScene has to stay last, because it destroys the camera the other two work on.
    const Action interruptions[] = {[] { CameraController::MoveCam({}, 1, false, {}, false); },
                                    [&] { Tweens::Kill(camera); }, LeaveScene};
    for (const Action& interrupt : interruptions) {
        CameraController::MoveCam({20, 0}, 1, false, count);
        RunFrames(2);
        EXPECT_TRUE(IsBlocked());
        interrupt();
        RunFrames(1);
        EXPECT_FALSE(IsBlocked());
    }
    EXPECT_EQ(done, 0);
}

TEST_F(CameraControllerTest, AShortZoomDoesNotReleaseALongMove) {
    AddCityCamera();
    // The ten-second move still owns the block when the zoom, done within half a second, reports
    // its end.
    CameraController::MoveCam({20, 0}, 10, false);
    CameraController::ZoomCameraSize(14, 20, count);
    RunSeconds(0.5);
    EXPECT_TRUE(IsBlocked() && done == 1);
}

TEST_F(CameraControllerTest, DraggingStaysLockedUntilTheLastDialogAndPanelAreClosed) {
    AddCityCamera();
    EmptyPanel& panel = Stage::Scene().AddChild("Panels").Add<FullSizePanelManager>().AddPanel<EmptyPanel>("Empty");
    RunFrames(2);
    const auto follow = [] { return CameraController::mobileTouch->followFactor; };
    ASSERT_EQ(follow(), TouchCamera::kNormalFollow);

    panel.OpenPanel(false);
    Dialog::Instance->OpenNormalSmallDialog([] { SetupFeatureForNextVer(*Dialog::NormalSmallDialogI); });
    RunSeconds(0.5);
    EXPECT_EQ(follow(), 0);
    // Back closes the dialog first, since it was opened on top of the panel.
    Play("back\nwait 0.5");
    EXPECT_EQ(follow(), 0) << "the panel is still open";
    Play("back\nwait 0.5");
    EXPECT_EQ(follow(), TouchCamera::kNormalFollow);
}

TEST_F(CameraControllerTest, WithoutATouchCameraCallersAreNotLeftWaiting) {
    // A plain CameraController is added instead of CameraMainMenu. No frame runs after the calls,
    // so all three callbacks must have been called at once.
    Stage::Scene().AddChild("camera").Add<CameraController>();
    CameraController::MoveCam({5, 5}, 1, false, count);
    CameraController::ZoomCameraSizeStart(15, 10, 1, count);
    CameraController::SetFocusCam({5, 5}, count);
    EXPECT_TRUE(!IsBlocked() && done == 3);
}

}  // namespace
}  // namespace wk
