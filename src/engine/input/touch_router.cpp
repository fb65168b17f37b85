/*
 * Follows each finger from press to release and turns its touches into events for the handlers
 * under it and into one world gesture a frame. A press fixes the target for down, up and click;
 * passing the drag threshold picks a drag target from the node first hit, and hovering follows the
 * finger. Fingers that came down outside the screen interface also pan and zoom, until a drag
 * handler that does not share claims them. Handlers may destroy nodes or cancel touches while they
 * run, so targets are held as `Ref` and fingers as shared pointers.
 */
#include "engine/input/touch_router.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/picking.hpp"

namespace wk {
namespace {

constexpr float kZoomPerNotch = 1.1f;
constexpr float kVelocitySmoothing = 25;  // per second
// Fingers closer than this would turn their jitter into wild zooms.
constexpr float kMinPinchSpan = 40;

InputHandler* AsTaker(Component& component, Gesture gesture) {
    auto* handler = dynamic_cast<InputHandler*>(&component);
    return handler && handler->IsRunning() && handler->Takes(gesture) ? handler : nullptr;
}

template <class Predicate>
bool HasTaker(const Node& node, Gesture gesture, Predicate accepts) {
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        const InputHandler* handler = AsTaker(*component, gesture);
        return handler && accepts(*handler);
    });
}

// Starts with the node itself and climbs; null when nothing up to the root accepts.
template <class Predicate>
Node* Bubble(Node* node, Gesture gesture, Predicate accepts) {
    while (node && !HasTaker(*node, gesture, accepts)) node = node->Parent();
    return node;
}

Node* Bubble(Node* node, Gesture gesture) {
    return Bubble(node, gesture, [](const InputHandler&) { return true; });
}

Node* PressTarget(Node* hit) {
    // The whole chain is searched for an interceptor first, so a distant ancestor that intercepts
    // beats a nearer button.
    Node* interceptor =
        Bubble(hit, Gesture::Press, [](const InputHandler& handler) { return handler.InterceptsPress(); });
    return interceptor ? interceptor : Bubble(hit, Gesture::Press);
}

// Listed first, since any of them may add, disable or destroy the others.
template <class Visitor>
void ForEachTaker(const Node* node, Gesture gesture, Visitor visit) {
    if (!node) return;
    std::vector<Ref<InputHandler>> handlers;
    for (const auto& component : node->Components())
        if (InputHandler* handler = AsTaker(*component, gesture)) handlers.emplace_back(handler);
    for (const auto& handler : handlers)
        if (handler && handler->IsRunning()) visit(*handler);
}

void Send(const Ref<Node>& target, Gesture gesture, PointerEvent event, const Pointer& pointer) {
    ForEachTaker(target.Get(), gesture, [&](InputHandler& handler) { handler.OnPointer(event, pointer); });
}

// One pinned ancestor makes the whole subtree interface. Null, a touch on nothing, counts as the
// world.
bool IsScreenInterface(const Node* node) {
    while (node && !node->IsPinnedToScreen()) node = node->Parent();
    return node != nullptr;
}

Node* HitAt(Vec2 screenPoint) { return PickTop(Screen::ToWorld(screenPoint)); }

}  // namespace

Node* TouchRouter::TapTargetAt(Vec2 point) {
    Node* hit = HitAt(point);
    Node* taker = PressTarget(hit);
    return taker ? taker : hit;
}

void TouchRouter::BeginFrame() {
    // Pan, zoom and fling last one frame. Positions are noted now so that EndFrame can measure the
    // frame's whole travel, however many moves it held.
    world_ = {};
    for (const auto& finger : fingers_) finger->frameStart = finger->pointer.position;
}

void TouchRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Press(touch);
    // A copy of the pointer, which keeps the finger alive if a handler called from Move cancels
    // all touches; Release then finds it gone and does nothing.
    const FingerPtr finger = Find(touch.id);
    if (!finger) return;
    // A release may also carry a new position. Moving there first lets a quick flick count as a
    // drag and not as a click.
    if (touch.phase != TouchPhase::Cancelled) Move(*finger, touch.position);
    if (touch.phase != TouchPhase::Moved) Release(finger, touch.phase == TouchPhase::Cancelled);
}

void TouchRouter::Wheel(Vec2 point, float notches) {
    const Node* taker = Bubble(HitAt(point), Gesture::Wheel);
    // Two notches with no taker zoom by 1.1 × 1.1 = 1.21.
    if (!taker) return Pinch(point, std::pow(kZoomPerNotch, notches));
    ForEachTaker(taker, Gesture::Wheel, [notches](InputHandler& handler) { handler.OnWheel(notches); });
}

void TouchRouter::Pinch(Vec2 point, float factor) {
    // Written as a negation so that NaN is turned away along with zero and negative factors.
    if (!(factor > 0) || IsScreenInterface(HitAt(point))) return;
    world_.zoom *= factor;
    world_.zoomCentre = point;
}

void TouchRouter::EndFrame(float seconds) {
    for (const auto& finger : fingers_) {
        world_.isHeld |= finger->steersCamera;
        if (seconds <= 0) continue;
        Pointer& pointer = finger->pointer;
        const Vec2 velocity = (pointer.position - finger->frameStart) / seconds;
        // At 60 frames a second the velocity goes about 42% of the way to the newest reading;
        // frames of 0.04 seconds or more take it whole. A finger held still loses its speed, so
        // letting go after a rest hardly flings.
        pointer.velocity = Lerp(pointer.velocity, velocity, Clamp01(kVelocitySmoothing * seconds));
    }
}

// Ends because Release takes the finger off the list before it calls any handler.
void TouchRouter::CancelAll() {
    while (!fingers_.empty()) Release(fingers_.back(), true);
}

TouchRouter::FingerPtr TouchRouter::Find(int id) const {
    const auto found = std::ranges::find(fingers_, id, [](const FingerPtr& finger) { return finger->pointer.id; });
    return found == fingers_.end() ? nullptr : *found;
}

// Only two fingers that both steer the camera make a pinch. With three down, the second and third
// both pivot on the first, and the first on the second.
TouchRouter::FingerPtr TouchRouter::PinchPartner(const Finger& finger) const {
    const auto found = std::ranges::find_if(
        fingers_, [&](const FingerPtr& other) { return other.get() != &finger && other->steersCamera; });
    return finger.steersCamera && found != fingers_.end() ? *found : nullptr;
}

void TouchRouter::Press(const Touch& touch) {
    if (const FingerPtr stale = Find(touch.id)) Release(stale, true);  // its release was never reported
    // Untracked, so that its moves and its release go nowhere either.
    if (!isMultiTouch_ && !fingers_.empty()) return;

    // The whole stack is kept, not just the top, so that WasCovered can tell what was already
    // there from what opened later.
    const std::vector<Node*> hits = Pick(Screen::ToWorld(touch.position));
    Node* hit = hits.empty() ? nullptr : hits.front();
    const FingerPtr finger = fingers_.emplace_back(std::make_shared<Finger>(Finger{
        .pointer = {.id = touch.id, .position = touch.position, .pressPosition = touch.position, .hit = hit},
        .frameStart = touch.position,
        .hitsAtPress = {hits.begin(), hits.end()},
        .pressed = PressTarget(hit),
        .steersCamera = !IsScreenInterface(hit),
    }));
    // An Enter handler may cancel the touch. That empties `pressed`, and Down then goes to no one.
    Hover(*finger, hit);
    Send(finger->pressed, Gesture::Press, PointerEvent::Down, finger->pointer);
}

void TouchRouter::Move(Finger& finger, Vec2 position) {
    Pointer& pointer = finger.pointer;
    if (position == pointer.position) return;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    Hover(finger, HitAt(position));

    if (!pointer.hasDragged) {
        // Measured from the press, not from the last move, so a slow creep becomes a drag too.
        if (Distance(pointer.pressPosition, position) < kDragThreshold) return;
        // The first step covers the whole way, so that what is dragged stays under the finger.
        pointer.delta = position - pointer.pressPosition;
        BeginDrag(finger);
    }
    // On the step that begins a drag, the target gets BeginDrag and then Drag, both with the same
    // delta.
    Send(finger.dragged, Gesture::Drag, PointerEvent::Drag, pointer);
    Steer(finger);
}

void TouchRouter::BeginDrag(Finger& finger) {
    Pointer& pointer = finger.pointer;
    pointer.hasDragged = true;
    // Searched from where the finger came down, not from where it is now, so a fast first move
    // still drags what was pressed.
    Node* taker = Bubble(pointer.hit.Get(), Gesture::Drag,
                         [&](const InputHandler& handler) { return handler.FavoursDrag(pointer.delta); });
    if (!taker) taker = Bubble(pointer.hit.Get(), Gesture::Drag);
    // One handler on the node that does not share is enough to take this finger from the camera.
    if (taker && HasTaker(*taker, Gesture::Drag, [](const InputHandler& handler) { return !handler.SharesDrag(); }))
        finger.steersCamera = false;
    finger.dragged = taker;
    ForEachTaker(finger.pressed.Get(), Gesture::Press, [&](InputHandler& handler) { handler.OnPressSlipped(pointer); });
    Send(finger.dragged, Gesture::Drag, PointerEvent::BeginDrag, pointer);
}

void TouchRouter::Steer(const Finger& finger) {
    if (!finger.steersCamera) return;
    const Pointer& pointer = finger.pointer;
    const FingerPtr partner = PinchPartner(finger);
    if (!partner) {
        world_.pan += pointer.delta;
        return;
    }
    const Vec2 pivot = partner->pointer.position;
    const float spanBefore = Distance(pointer.position - pointer.delta, pivot);
    // Half, because the midpoint of two fingers moves half as far as the one that moved. The other
    // finger adds its own half when it moves.
    world_.pan += pointer.delta / 2;
    // A span going from 100 to 150 zooms by 1.5. One going from 20 to 30 counts as 40 both times
    // and leaves the zoom alone.
    world_.zoom *= std::max(Distance(pointer.position, pivot), kMinPinchSpan) / std::max(spanBefore, kMinPinchSpan);
    world_.zoomCentre = Lerp(pointer.position, pivot, 0.5f);

    // The finger that keeps still in a pinch is not tapping either.
    if (partner->pointer.hasDragged) return;
    // It has not moved, so its drag begins with a zero delta.
    partner->pointer.delta = {};
    BeginDrag(*partner);
    Send(partner->dragged, Gesture::Drag, PointerEvent::Drag, partner->pointer);
}

void TouchRouter::Release(FingerPtr finger, bool isCancelled) {
    // Off the list before any handler runs, so a handler that cancels all touches cannot release
    // this finger twice. The parameter is a copy because CancelAll passes an element of the list
    // being erased from.
    if (std::erase(fingers_, finger) == 0) return;
    Pointer& pointer = finger->pointer;
    // Up is sent either way, but a cancelled pointer is no tap and gets no Click. A drag is not
    // checked for cover, since it cannot click anyway.
    pointer.isCancelled = isCancelled || (!pointer.hasDragged && WasCovered(*finger));
    if (isCancelled) pointer.velocity = {};
    // Lifting one finger of a pinch flings nothing; only the last one steering does.
    if (finger->steersCamera && pointer.hasDragged && !PinchPartner(*finger)) world_.fling = pointer.velocity;
    finger->steersCamera = false;

    const Ref<Node> pressed = std::exchange(finger->pressed, nullptr);
    // The order is Up, Click, EndDrag, Exit. `pressed` is a `Ref`, so if an Up handler destroys
    // the node, the Click goes nowhere.
    Send(pressed, Gesture::Press, PointerEvent::Up, pointer);
    if (pointer.IsTap()) Send(pressed, Gesture::Press, PointerEvent::Click, pointer);
    Send(std::exchange(finger->dragged, nullptr), Gesture::Drag, PointerEvent::EndDrag, pointer);
    Hover(*finger, nullptr);
}

void TouchRouter::Hover(Finger& finger, Node* hit) {
    const Ref<Node> now = Bubble(hit, Gesture::Hover);
    // Compares the nodes that take hovering, not the hits, so sliding between two children of one
    // taker sends nothing.
    if (now == finger.hovered) return;
    // `hovered` already holds the new node when Exit is sent, and Exit comes before Enter.
    Send(std::exchange(finger.hovered, now), Gesture::Hover, PointerEvent::Exit, finger.pointer);
    Send(now, Gesture::Hover, PointerEvent::Enter, finger.pointer);
}

// A dialog that opens over a held button takes the tap away. A target that merely moves or shrinks keeps it, and so
// does a world object that another one walks across.
bool TouchRouter::WasCovered(const Finger& finger) {
    Node* top = HitAt(finger.pointer.pressPosition);
    // The interface test is false for null, so it must stay ahead of `top->`. A node inside the
    // pressed one, such as its own label, does not cover it.
    return finger.pressed && IsScreenInterface(top) && !top->IsWithin(*finger.pressed) &&
           std::ranges::count(finger.hitsAtPress, Ref<Node>(top)) == 0;
}

}  // namespace wk
