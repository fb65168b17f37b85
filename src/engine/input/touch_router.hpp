// Follows each finger from down to up, and turns its moves into presses, hovers, drags and camera gestures.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/input_handler.hpp"

namespace wk {

class TouchRouter {
public:
    // A finger that strays this far, in canvas units, is dragging.
    static constexpr float kDragThreshold = 28;

    static Node* TapTargetAt(Vec2 point);

    void BeginFrame();
    void Route(const Touch& touch);
    void Wheel(Vec2 point, float notches);
    void Pinch(Vec2 point, float factor);
    void EndFrame(float seconds);
    void CancelAll();

    int Count() const { return static_cast<int>(fingers_.size()); }
    bool IsMultiTouch() const { return isMultiTouch_; }
    void SetMultiTouch(bool isOn) { isMultiTouch_ = isOn; }
    const WorldGesture& OnWorld() const { return world_; }

private:
    struct Finger {
        Pointer pointer;
        Vec2 frameStart;
        std::vector<Ref<Node>> hitsAtPress;
        Ref<Node> pressed;
        Ref<Node> hovered;
        Ref<Node> dragged;
        bool steersCamera = false;
    };
    // Shared, because a handler may cancel the very finger that it is being told about.
    using FingerPtr = std::shared_ptr<Finger>;

    FingerPtr Find(int id) const;
    FingerPtr PinchPartner(const Finger& finger) const;
    void Press(const Touch& touch);
    void Move(Finger& finger, Vec2 position);
    void BeginDrag(Finger& finger);
    void Steer(const Finger& finger);
    void Release(FingerPtr finger, bool isCancelled);
    static void Hover(Finger& finger, Node* hit);
    static bool WasCovered(const Finger& finger);

    std::vector<FingerPtr> fingers_;
    WorldGesture world_;
    bool isMultiTouch_ = true;
};

}  // namespace wk
