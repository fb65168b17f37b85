// Slides its content along one axis, with inertia and elastic ends. Give the node a `Clip` to hide the overflow.
#pragma once

#include <optional>

#include "engine/input/input_handler.hpp"

namespace wk {

enum class Axis { Horizontal, Vertical };

class ScrollView : public InputHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

    // Its parent is the viewport: this node or one below it. It may be anchored anyhow; when it grows or shrinks its
    // top (or left) edge keeps its place, and content shorter than the viewport rests there.
    Ref<Node> content;
    // With the new offset, whatever moved it.
    Event<float> onScrolled;

    // How far the content has been scrolled from its top (or left) edge, and how far it can be.
    float Offset() const { return offset_; }
    float MaxOffset() const;
    // From 0 at the top (or left) to 1 at the far end.
    float Normalized() const;

    // These apply the content's layouts first, so they are right straight after it was filled, and on a hidden view.
    void SetOffset(float offset);
    void SetNormalized(float position);
    // Brings a descendant of the content as near to the middle as the ends allow; at once, or gliding.
    void ScrollTo(const Node& child, bool isAnimated = false);

    bool IsDragging() const { return finger_.has_value(); }
    void StopMovement();

    bool Takes(Gesture gesture) const override;
    bool AnswersPress() const override { return false; }
    // A press on a list in full flight only catches it.
    bool InterceptsPress() const override;
    bool FavoursDrag(Vec2 direction) const override;
    void OnPointer(PointerEvent event, const Pointer& pointer) override;
    void OnWheel(float notches) override;

protected:
    void OnBuild() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    float Along(Vec2 direction) const;
    float FromScreen(Vec2 direction) const;
    float ViewLength() const;
    float Confined(float offset) const;
    void ApplyLayouts() const;
    void Coast(float seconds);
    void MoveTo(float offset);

    Axis axis_;
    float offset_ = 0;
    float velocity_ = 0;
    std::optional<float> goal_;
    std::optional<int> finger_;
    float pulledTo_ = 0;  // where the finger would have the content if the ends did not resist
};

}  // namespace wk
