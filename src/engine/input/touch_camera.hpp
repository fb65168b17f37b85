// Pans and zooms the camera on its node by the gestures made on the world. Runs in real time.
#pragma once

#include <optional>

#include "engine/input/pointer.hpp"

namespace wk {

class TouchCamera : public Component {
public:
    static constexpr float kNormalFollow = 15;

    // Holds for every touch camera. A new one clears it, since a move cut short by a scene change never would.
    static void SetIgnoreInput(bool isIgnored) { isIgnoringInput_ = isIgnored; }
    static bool IsIgnoringInput() { return isIgnoringInput_; }

    // Limits of `Camera::size`.
    float zoomMin = 10;
    float zoomMax = 15;
    // How quickly the view catches up with the finger; at 0 dragging does not move it.
    float followFactor = kNormalFollow;
    // What may be seen of the world. A view larger than this is centred on it.
    std::optional<Rect> bounds;

    // After the camera was moved or sized from code: ends any glide and brings the view back inside the bounds.
    void ApplyBounds();

protected:
    void OnBuild() override { camera_ = node().GetOrAdd<Camera>(); }
    void OnCreate() override { isIgnoringInput_ = false; }
    void OnUpdate() override;

private:
    void Zoom(float factor, Vec2 screenCentre);
    void Pan(const WorldGesture& gesture);
    Vec2 HalfView() const;
    Vec2 Confined(Vec2 position) const;
    void MoveTo(Vec2 position);
    void Halt() { lag_ = glide_ = {}; }

    static inline bool isIgnoringInput_ = false;

    Ref<Camera> camera_;
    Vec2 lag_;    // the way still to go to where the finger has put the view
    Vec2 glide_;  // world units a second
    Vec2 lastPosition_;
    Vec2 lastCanvasSize_;
};

}  // namespace wk
