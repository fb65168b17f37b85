// Takes touches, keys and text from whatever drives the game, and hands them to the scene at the start of a frame.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/input/touch_router.hpp"

namespace wk {

class Input : public Ambient<Input> {
public:
    Input();
    ~Input();

    // Feeding. Everything is queued, and dispatched in order by the next frame.

    static void FeedTouch(Touch touch) { Current().queue_.emplace_back(touch); }
    // Positive is away from the player. Scrolls the list under the point, or else pinches.
    static void FeedWheel(Vec2 point, float notches) { Current().queue_.emplace_back(Wheel{point, notches}); }
    // A ready-made pinch; a factor above 1 spreads the fingers. Two fed touches pinch as well.
    static void FeedPinch(Vec2 point, float factor) { Current().queue_.emplace_back(Pinch{point, factor}); }
    static void FeedKey(Key key) { Current().queue_.emplace_back(key); }
    static void FeedText(std::string utf8) { Current().queue_.emplace_back(std::move(utf8)); }
    // Ends every touch at once, without a click, and forgets what is queued. A loss of focus does this.
    static void CancelTouches();

    // This frame

    // Every change, in order: a finger at rest has no entry, a very quick tap has two.
    static std::span<const Touch> Touches() { return Current().touches_; }
    // The fingers that are down.
    static int TouchCount() { return Current().router_.Count(); }
    static const WorldGesture& OnWorld() { return Current().router_.OnWorld(); }
    // Off, only the first finger down is followed until it lifts: another neither presses nor pinches.
    static bool IsMultiTouch() { return Current().router_.IsMultiTouch(); }
    static void SetMultiTouch(bool isOn) { Current().router_.SetMultiTouch(isOn); }
    // Went down in this frame. Keys belong to the text field while one has the focus.
    static bool IsKeyDown(Key key);
    static Event<>& OnBack() { return Current().onBack_; }

    // Typing. The focus is lost to a touch elsewhere and to the back key.

    static bool HasTextFocus() { return TextFocus() != nullptr; }
    static InputHandler* TextFocus() { return Current().textFocus_.Get(); }
    static void SetTextFocus(InputHandler* handler);

    // Asking without touching

    // The node that would take a press here; failing that the topmost hit, which swallows it; or null.
    static Node* TapTargetAt(Vec2 point);
    // Whether the node itself would answer a press that reached it.
    static bool IsPressable(const Node& node);

    void Dispatch();

private:
    struct Wheel {
        Vec2 point;
        float notches;
    };
    struct Pinch {
        Vec2 point;
        float factor;
    };

    void Handle(const Touch& touch);
    void Handle(const Wheel& wheel) { router_.Wheel(wheel.point, wheel.notches); }
    void Handle(const Pinch& pinch) { router_.Pinch(pinch.point, pinch.factor); }
    void Handle(Key key);
    void Handle(const std::string& text);

    std::vector<std::variant<Touch, Wheel, Pinch, Key, std::string>> queue_;
    std::vector<Touch> touches_;
    std::vector<Key> keysDown_;
    TouchRouter router_;
    Event<> onBack_;
    ListenerId focusListener_;
    Ref<InputHandler> textFocus_;
};

}  // namespace wk
