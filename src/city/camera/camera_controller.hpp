// The scene's camera: scripted moves and zooms, and the lock on dragging while something covers the scene.
#pragma once

#include "engine/core/camera.hpp"
#include "engine/input/touch_camera.hpp"
#include "engine/tween/tween.hpp"

namespace wk {

// A scene that can be panned adds a TouchCamera to the same node.
class CameraController : public Singleton<CameraController> {
public:
    static inline Ref<Camera> mainCamera;
    static inline Ref<TouchCamera> mobileTouch;

    int camZoomMax = 15;
    int camZoomMin = 10;

    // In real time. A new move replaces the last, whose `onDone` is then dropped; so does a new zoom. Without a touch
    // camera nothing moves, and `onDone` runs at once.
    static void MoveCam(Vec2 to, float velocity, bool moveLocal, Action onDone = {}, bool isIgnoreTouch = true);
    static void ZoomCameraSize(float goalSize, float speed, Action onDone = {}, bool isIgnoreTouch = true);
    static void ZoomCameraSizeStart(float startSize, float goalSize, float speed, Action onDone = {},
                                    bool isIgnoreTouch = true);
    // Moves there, then zooms all the way in.
    static void SetFocusCam(Vec2 focusedPos, Action onDone = {});

    static void SetCamPosition(Vec2 to, bool isLocal);
    static void SetCameraSize(float size);
    // Brings the view back inside its bounds.
    static void ResetMap();

    static void LockMoveCamera();
    static void UnLockMoveCamera();

protected:
    void OnBuild() override;
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    // `blocking` is where this kind of motion is noted while it keeps touches out.
    void Follow(Tween motion, Tween& blocking, bool isIgnoreTouch, Action onDone);
    void RefreshBlock();

    Tween blockingMove;
    Tween blockingZoom;
    bool isBlocking = false;
};

}  // namespace wk
