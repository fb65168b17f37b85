/*
 * Moves pins and sticks when they are tapped. A tap starts a linear tween, and its end marks the
 * piece done and has the map check its keys; isMoving drops taps made in between. A pin goes one
 * way and can be sent back by a barrier, while a stick changes places with every tap.
 */
#include "rescue/pieces/interacable_obj.hpp"

#include "engine/tween/motions.hpp"
#include "foundation/audio/music_global.hpp"
#include "rescue/pieces/map_calls.hpp"

namespace wk {
namespace {

constexpr char kTapSound[] = "05_BackButton";

float SecondsFor(Vec2 from, Vec2 to, float speed) { return (to - from).Length() / speed; }

}  // namespace

void InteracableObj::SetDone() {
    // Done is never taken back, so a stick slid home again still counts, and later arrivals do not
    // repeat the check.
    if (isDone) return;
    isDone = true;
    pieces::CheckKeyPieces();
}

void InteracableObj::ListenToTaps(Click2dItem& target) {
    tapTarget_ = &target;
    target.OnClick.Add(this, [this] {
        if (!IsMoving()) MoveStickBarrie();
    });
}

void StickBarrier::OnCreate() {
    ListenToTaps(*stickObj);
    colliControl->onTriggerEnter = [this](Collider& other) { OnColliEnter(other); };
}

void StickBarrier::MoveStickBarrie() {
    PlaySound(kTapSound);
    isMoving = true;
    Node& pin = stickObj->node();
    const Vec2 from = pin.LocalPosition();
    const Vec2 to{kOutX, from.y};
    // The time follows from the distance: a pin starting at x 0 covers 40 units at speed 40 in one
    // second.
    move_ = tween::Move(pin, tween::Space::Local, to, SecondsFor(from, to, moveSpeed))
                .SetEase(Ease::Linear)
                .OnComplete(this, [this] { OnArrive(); });
}

void StickBarrier::OnArrive() {
    isMoving = false;
    colliControl->SetActive(false);
    SetDone();
}

void StickBarrier::OnColliEnter(Collider& other) {
    // A barrier matters only in mid-slide; a pin at rest beside one stays put.
    if (other.tag != StickBarrieTag || !isMoving) return;
    // Stopped first, or the tween would go on moving the pin after the reset. This path does not
    // call SetDone, and with isMoving cleared the pin can be tapped again.
    move_.Kill();
    stickObj->node().SetLocalPosition({});
    isMoving = false;
}

namespace {

// Both sticks: from where they stand to the other place, then the flag flips at once.
Tween Slide(Node& part, Node& from, Node& to, bool isXOnly, float speed) {
    // Snaps to the exact starting place first, so small errors do not add up over many slides.
    // With x only, the part keeps its own y.
    part.SetLocalPosition(isXOnly ? Vec2{from.LocalPosition().x, part.LocalPosition().y} : from.LocalPosition());
    const Vec2 start = part.LocalPosition();
    const Vec2 end = isXOnly ? Vec2{to.LocalPosition().x, start.y} : to.LocalPosition();
    const float seconds = SecondsFor(start, end, speed);
    return (isXOnly ? tween::Move(part, tween::Space::Local, tween::Axis::X, end.x, seconds)
                    : tween::Move(part, tween::Space::Local, end, seconds))
        .SetEase(Ease::Linear);
}

}  // namespace

void SlidingStick::MoveStickBarrie() {
    PlaySound(kTapSound);
    isMoving = true;
    Slide(MovedPart(), isPos1 ? *pos1 : *pos2, isPos1 ? *pos2 : *pos1, isXOnly_, speed_).OnComplete(this, [this] {
        OnMoveDone();
    });
    // Flipped only after both ends were chosen from the old value; from here on it names the place
    // the stick is heading for.
    isPos1 = !isPos1;
}

void SlidingStick::OnMoveDone() {
    isMoving = false;
    SetDone();
}

void MoveStick::OnCreate() { ListenToTaps(*stickObj); }

void HeadStick::OnCreate() { ListenToTaps(*stick); }

}  // namespace wk
