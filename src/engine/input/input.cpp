/*
 * Drains the queue once a frame, between the router's BeginFrame and EndFrame, so that the router
 * sees all of a frame's touches as one gesture. Keys and text go to the handler with the text
 * focus; without one, keys are recorded for the frame and text is dropped.
 */
#include "engine/input/input.hpp"

#include <algorithm>

#include "engine/platform/application.hpp"

namespace wk {

Input::Input() {
    focusListener_ = Application::OnFocus.AddUnowned([](bool hasFocus) {
        if (!hasFocus) CancelTouches();
    });
}

Input::~Input() { Application::OnFocus.Remove(focusListener_); }

void Input::CancelTouches() {
    Current().queue_.clear();
    Current().router_.CancelAll();
}

bool Input::IsKeyDown(Key key) { return std::ranges::count(Current().keysDown_, key) > 0; }

void Input::SetTextFocus(InputHandler* handler) {
    InputHandler* previous = TextFocus();
    Current().textFocus_ = handler;
    // The new focus is already in place when the old handler hears of its loss. Focusing the same
    // handler again tells it nothing.
    if (previous && previous != handler) previous->OnTextFocusLost();
}

Node* Input::TapTargetAt(Vec2 point) { return TouchRouter::TapTargetAt(point); }

bool Input::IsPressable(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        const auto* handler = dynamic_cast<const InputHandler*>(component.get());
        return handler && handler->IsRunning() && handler->AnswersPress();
    });
}

void Input::Dispatch() {
    touches_.clear();
    keysDown_.clear();
    router_.BeginFrame();
    // One at a time: a handler may cancel what is left.
    while (!queue_.empty()) {
        // Moved out and erased before it is handled, because a handler that calls CancelTouches
        // clears the queue.
        const auto next = std::move(queue_.front());
        queue_.erase(queue_.begin());
        std::visit([this](const auto& event) { Handle(event); }, next);
    }
    router_.EndFrame(Time::RealDelta());
}

void Input::Handle(const Touch& touch) {
    touches_.push_back(touch);
    if (touch.phase == TouchPhase::Began && textFocus_ && TapTargetAt(touch.position) != &textFocus_->node())
        SetTextFocus(nullptr);
    router_.Route(touch);
}

void Input::Handle(Key key) {
    // While a field has the focus, Back only takes the focus away: `onBack_` stays silent until
    // the key is pressed again.
    if (textFocus_) return key == Key::Back ? SetTextFocus(nullptr) : textFocus_->OnKey(key);
    keysDown_.push_back(key);
    if (key == Key::Back) onBack_();
}

void Input::Handle(const std::string& text) {
    if (textFocus_) textFocus_->OnText(text);
}

}  // namespace wk
