#include "story/tutorial/focus_overlay.hpp"

#include <algorithm>

#include "engine/input/event_trigger.hpp"
#include "engine/rig/rig_player.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "story/guide/target_area.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kFingerAway = 130;
constexpr float kFingerNear = 70;
constexpr float kFingerSeconds = 0.3f;
constexpr float kFingerRoom = 240;  // that the hand needs below its target
constexpr float kFrameSwell = 1.1f;
// How far inside a button's corner the fingertip lands, and how far from its middle at most.
constexpr float kCornerInset = 16;
constexpr float kFarthestAim = 90;
constexpr float kRingStartScale = 6;
constexpr float kRingEndScale = 0.55f;
constexpr float kRingSeconds = 0.2f;

}  // namespace

void FocusOverlay::OnBuild() {
    focusObj = node().AddChild("focusObj", at::Fill());
    focusObj->SetActive(false);
    Node& catcher = focusObj->AddChild("blockOutClickFocus", at::Fill());
    catcher.Add<Graphic>().raycastTarget = true;
    blockOutClickFocus = catcher.Add<EventTrigger>();

    focusBtn = kit::BareButton(*focusObj, "tutorialBtn", at::Centre());
    frame = kit::Picture(focusBtn->node(), "frame", at::Fill(-40), "Speech/focus_frame").node();
    pointer = focusObj->AddChild("pointer");
    aim = pointer->AddChild("aim");
    // Round the fingertip, so that it leaves the target's words readable.
    x3FocusAnimImage = kit::Picture(*aim, "x3FocusAnimImage", {}, "Speech/attention_ring").node();
    fingerTrans = aim->AddChild("fingerTrans");
    hand = fingerTrans->AddChild("hand", at::Centre(26, -12)).Add<RigPlayer>("Rigs/FocusHand");
    hand->flipX = true;
}

void FocusOverlay::OnCreate() {
    Master::AddEventTriggerListener(*blockOutClickFocus, PointerEvent::Down, this,
                                    [this](const Pointer&) { CallAttention(); });
}

void FocusOverlay::Show(Node& newTarget, tut::Side fingerSide, Action onPress) {
    target = newTarget;
    focusBtn->onClick.Set(this, [this, onPress = std::move(onPress)] {
        if (target) onPress();
    });
    focusObj->SetActive(true);
    x3FocusAnimImage->SetActive(false);
    side = fingerSide == tut::Side::Left ? -1 : 1;
    TrackPointer();
    Start(MoveFingerIE(side));
}

void FocusOverlay::Hide() {
    StopAllTasks();
    for (const Ref<Node>& moving : {fingerTrans, frame, x3FocusAnimImage}) Tweens::Kill(*moving);
    focusObj->SetActive(false);
    target = nullptr;
}

// Late, so that it keeps up with a camera or a sheet that has just moved.
void FocusOverlay::OnLateUpdate() {
    if (!focusObj->IsActive()) return;
    if (target)
        TrackPointer();
    else
        OnTargetLost();
}

void FocusOverlay::TrackPointer() {
    const Placement area = PlacementOver(*target);
    focusBtn->node().placement = area;
    pointer->placement.position = area.position;
    // Along the bottom edge the hand comes from above.
    pointer->scale.y = area.position.y + Screen::CanvasSize().y / 2 < kFingerRoom ? -1 : 1;
    // A button is pointed at by its corner on the hand's side, which leaves its words readable; a picture on the map
    // by its middle.
    const auto reach = [](float half) { return std::clamp(half - kCornerInset, 0.f, kFarthestAim); };
    const Vec2 half = area.sizeDelta / 2;
    aim->placement.position = target->Get<Button>() ? Vec2{side * reach(half.x), -reach(half.y)} : Vec2{};
}

Task FocusOverlay::MoveFingerIE(float side) {
    const auto moveTo = [&](float distance, float frameScale) {
        DOTweenManager::TweenScale(*frame, frameScale, kFingerSeconds);
        return DOTweenManager::TweenMoveAnchorTime(*fingerTrans, {side * distance, -distance}, kFingerSeconds);
    };
    fingerTrans->scale = {side, 1};
    fingerTrans->placement.position = {side * kFingerAway, -kFingerAway};
    for (;;) {
        hand->Seek(0);  // it presses as it arrives
        co_await moveTo(kFingerNear, 1);
        co_await moveTo(kFingerAway, kFrameSwell);
    }
}

void FocusOverlay::CallAttention() {
    Tweens::Kill(*x3FocusAnimImage);
    x3FocusAnimImage->SetActive(true);
    DOTweenManager::TweenScale(*x3FocusAnimImage, kRingStartScale, kRingEndScale, kRingSeconds)
        .OnComplete(this, [this] { x3FocusAnimImage->SetActive(false); });
}

}  // namespace wk
