/*
 * Darkens the screen around a window, using a picture for the window and eight rectangles that
 * hang on its rim. Focusing an object moves the camera, then zooms and fades the overlay in;
 * focusing a plain area starts at the fade. A touch or a scene exit fades it out. onObjectFocused
 * holds the callback still owed for an object, and the end of the fade or a touch takes it,
 * whichever comes first.
 */
#include "ui/focus/focus_panel_manager.hpp"

#include "city/camera/camera_controller.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/input/event_trigger.hpp"
#include "engine/tween/motions.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "ui/kit/basics.hpp"

namespace wk {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kCameraSpeed = 40;
constexpr float kObjectWindowY = 150;
constexpr Vec2 kObjectWindow{1200, 1200};

// The points of the window that the dark rectangles hang on.
constexpr auto kRim = std::to_array<Vec2>({{0, 1}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0.5f}});

// A dark rectangle's length along one axis: the gap before the window, the window, or the gap after it.
float Span(float rim, float before, float window, float after) {
    return std::max(rim == 0 ? before : rim == 1 ? after : window, 0.0f);
}

}  // namespace

void FocusPanelManager::OnBuild() {
    mainCanvas = kit::ScreenCanvas(node(), "mainCanvas", Layer::FocusOverlay);
    Image& window = kit::Picture(*mainCanvas, "focusPanel", at::Centre(), "Notice/focus");
    window.preserveAspect = false;
    window.raycastTarget = true;
    window.color = palette::kShade;
    focusPanel = window.node().Add<CanvasGroup>();
    for (std::size_t i = 0; i < kRim.size(); ++i) {
        Node& dark = kit::Shade(window.node(), "dark" + std::to_string(i)).node();
        // The pivot mirrors the anchor, so each rectangle grows away from the window. The top left
        // one, at {0, 1}, has pivot {1, 0}: its bottom right corner stays on the window's corner.
        dark.placement = at::Anchor(kRim[i], 0, 0).Pivot(1 - kRim[i].x, 1 - kRim[i].y);
        listChildFocusPanel[i] = dark;
    }
    focusPanel->SetActive(false);
}

void FocusPanelManager::OnCreate() {
    // Touches on the dark rectangles bubble up to the window.
    focusPanel->node().Add<EventTrigger>().onDown.Add(this, [this](const Pointer&) { OnTouch(); });
    LoadSceneManager::BeforeExitScene.Add(this, [this] { SetOffFocusDarkPanel(); });
}

void FocusPanelManager::SetFocusObject(Vec2 focusedObjPos, Action onDone, int deltaHigh) {
    const float high = ToFloat(deltaHigh);
    const auto onArrive = [this, high, onDone = std::move(onDone)] {
        if (const Ref<CameraController> camera = CameraController::Instance)
            CameraController::ZoomCameraSize(ToFloat(camera->camZoomMin), kCameraSpeed);
        // The field is emptied before the call, so the callback runs once and may itself focus
        // another object.
        const auto finish = [this] { Call(std::exchange(onObjectFocused, {})); };
        SetFocusDarkPanel({0, kObjectWindowY - high}, {0.5f, 0.5f}, kObjectWindow, finish);
        // Must follow SetFocusDarkPanel, which clears this field through StopAnimDarkFocusPanel.
        onObjectFocused = onDone;
    };
    const Vec2 target = focusedObjPos + Vec2{0, high / kPixelsPerUnit};
    CameraController::MoveCam(target, kCameraSpeed, false, WhileAlive(this, onArrive));
}

void FocusPanelManager::SetFocusDarkPanel(Vec2 pos, Vec2 vtNeo, Vec2 size, Action onDone) {
    StopAnimDarkFocusPanel();
    CalculateSize(pos, vtNeo, size);
    focusPanel->SetActive(true);
    focusPanel->alpha = 0;
    tween::Field(*focusPanel, focusPanel->alpha, 1.0f, kFadeTime).OnComplete(this, std::move(onDone));
}

void FocusPanelManager::SetOffFocusDarkPanel(Action onDone) {
    if (!focusPanel->IsActive()) return;
    StopAnimDarkFocusPanel();
    tween::Field(*focusPanel, focusPanel->alpha, 0.0f, kFadeTime).OnComplete(this, [this, onDone = std::move(onDone)] {
        focusPanel->SetActive(false);
        Call(onDone);
    });
}

// Whoever focused an object may already have paid for what its callback starts, so a touch must not lose it.
void FocusPanelManager::OnTouch() {
    // Taken out first, because starting the fade-out clears the field. The call comes last, so
    // that a callback which opens a new focus replaces the fade-out instead of being cancelled by
    // it.
    const Action owed = std::exchange(onObjectFocused, {});
    SetOffFocusDarkPanel();
    Call(owed);
}

void FocusPanelManager::StopAnimDarkFocusPanel() {
    Tweens::Kill(*focusPanel);
    onObjectFocused = {};
}

void FocusPanelManager::CalculateSize(Vec2 pos, Vec2 vtNeo, Vec2 size) {
    Node& window = focusPanel->node();
    window.placement = at::Anchor(vtNeo, pos.x, pos.y, size.x, size.y);
    // Half the free space lies on each side of a centred window, and its offset shifts the
    // balance. On a 1000 wide canvas, a 400 wide window at x 100 leaves 400 before it and 200
    // after.
    const Vec2 room = (mainCanvas->Size() - size) / 2;
    const Vec2 before = room + window.LocalPosition();
    const Vec2 after = room - window.LocalPosition();
    for (std::size_t i = 0; i < kRim.size(); ++i)
        listChildFocusPanel[i]->SetSize(
            {Span(kRim[i].x, before.x, size.x, after.x), Span(kRim[i].y, before.y, size.y, after.y)});
}

}  // namespace wk
