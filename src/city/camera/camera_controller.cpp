/*
 * Runs scripted moves and zooms as tweens and keeps touches out while a blocking one is active.
 * MoveCam and ZoomCameraSize hand their tween to Follow, which notes it in blockingMove or
 * blockingZoom; RefreshBlock turns those two into one block. OnCreate sets the static mainCamera
 * and mobileTouch, so the static calls depend on it having run.
 */
#include "city/camera/camera_controller.hpp"

#include "foundation/tween/dotween_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/panel/full_size_panel_manager.hpp"
#include "ui/widgets/block_canvas.hpp"

namespace wk {
namespace {

constexpr float kFocusMoveSpeed = 40;
constexpr float kFocusZoomSpeed = 20;

tween::Space SpaceOf(bool isLocal) { return isLocal ? tween::Space::Local : tween::Space::World; }

}  // namespace

void CameraController::OnBuild() { node().GetOrAdd<Camera>().size = ToFloat(camZoomMax); }

void CameraController::OnCreate() {
    mainCamera = node().Get<Camera>();
    mobileTouch = node().Get<TouchCamera>();
    if (mobileTouch) {
        mobileTouch->zoomMin = ToFloat(camZoomMin);
        mobileTouch->zoomMax = ToFloat(camZoomMax);
    }
    Dialog::OnTheFirstDialogOpen.Add(this, LockMoveCamera);
    Dialog::OnAllDialogsClose.Add(this, [] {
        // An open full-size panel still covers the scene, so the lock outlasts the dialogs.
        if (!FullSizePanelManager::Instance || !FullSizePanelManager::Instance->IsOpen) UnLockMoveCamera();
    });
}

// Notices a motion that was killed from outside.
void CameraController::OnLateUpdate() { RefreshBlock(); }

void CameraController::OnDestroy() {
    // The ignore flag is static and would outlive this camera, so both motions are forgotten first
    // and the block is lifted.
    blockingMove = blockingZoom = {};
    RefreshBlock();
}

void CameraController::MoveCam(Vec2 to, float velocity, bool moveLocal, Action onDone, bool isIgnoreTouch) {
    if (!mobileTouch) return Call(onDone);
    Node& camera = Instance->node();
    // Moves are killed by node and zooms by camera component, so one of each can run together.
    Tweens::Kill(camera);
    const Tween move = DOTweenManager::TweenMoveVelocity(camera, to, velocity, SpaceOf(moveLocal));
    Instance->Follow(move, Instance->blockingMove, isIgnoreTouch, std::move(onDone));
}

void CameraController::ZoomCameraSize(float goalSize, float speed, Action onDone, bool isIgnoreTouch) {
    if (!mobileTouch) return Call(onDone);
    Tweens::Kill(*mainCamera);
    const Tween zoom = DOTweenManager::TweenOrthoCameraSizeVelocity(*mainCamera, goalSize, speed);
    Instance->Follow(zoom, Instance->blockingZoom, isIgnoreTouch, std::move(onDone));
}

void CameraController::ZoomCameraSizeStart(float startSize, float goalSize, float speed, Action onDone,
                                           bool isIgnoreTouch) {
    if (mobileTouch) mainCamera->size = startSize;
    ZoomCameraSize(goalSize, speed, std::move(onDone), isIgnoreTouch);
}

void CameraController::SetFocusCam(Vec2 focusedPos, Action onDone) {
    if (!mobileTouch) return Call(onDone);
    // The zoom starts from the move's completion, so a move that is replaced drops the zoom and
    // onDone as well.
    MoveCam(focusedPos, kFocusMoveSpeed, false,
            [onDone] { ZoomCameraSize(ToFloat(Instance->camZoomMin), kFocusZoomSpeed, onDone); });
}

void CameraController::Follow(Tween motion, Tween& blocking, bool isIgnoreTouch, Action onDone) {
    // A motion that lets touches through also clears the slot, which may still hold the one it
    // replaced.
    blocking = isIgnoreTouch ? motion : Tween{};
    RefreshBlock();
    motion.OnComplete(this, [this, &blocking, onDone = std::move(onDone)] {
        // Cleared before onDone runs, because onDone may start a new motion that fills the same
        // slot.
        blocking = {};
        RefreshBlock();
        ResetMap();
        Call(onDone);
    });
}

void CameraController::RefreshBlock() {
    const bool mustBlock = blockingMove.IsActive() || blockingZoom.IsActive();
    // Acts on a change only: when a move ends while a blocking zoom still runs, the answer stays
    // true and nothing is called.
    if (std::exchange(isBlocking, mustBlock) == mustBlock) return;
    TouchCamera::SetIgnoreInput(mustBlock);
    if (BlockCanvas::Instance) BlockCanvas::Instance->blockCamera->SetActive(mustBlock);
}

void CameraController::SetCamPosition(Vec2 to, bool isLocal) {
    tween::SetPosition(Instance->node(), SpaceOf(isLocal), to);
    ResetMap();
}

void CameraController::SetCameraSize(float size) {
    mainCamera->size = size;
    ResetMap();
}

void CameraController::ResetMap() {
    if (mobileTouch) mobileTouch->ApplyBounds();
}

void CameraController::LockMoveCamera() {
    // Separate from the block in RefreshBlock, so the end of a scripted motion does not undo this
    // lock.
    if (mobileTouch) mobileTouch->followFactor = 0;
}

void CameraController::UnLockMoveCamera() {
    if (mobileTouch) mobileTouch->followFactor = TouchCamera::kNormalFollow;
}

}  // namespace wk
