// The city's camera, which can be panned and zoomed within the city's bounds.
#pragma once

#include "city/camera/camera_controller.hpp"

namespace wk {

class CameraMainMenu : public CameraController {
public:
    struct MapSizeCam {
        Vec2 minPos;
        Vec2 maxPos;
    };

    // One for each stage of the opening story.
    static constexpr MapSizeCam normalSize{{-26.9f, -32.2f}, {41.3f, 36}};
    static constexpr MapSizeCam startSize = normalSize;
    static constexpr MapSizeCam land1Size = normalSize;

    static void SetBoundaryCamSize(const MapSizeCam& size);
    // Greets a player who is past the opening chapters, on the first visit of the run.
    void FocusCameraMainScene();

private:
    void OnBuild() override;
    void OnCreate() override;
};

}  // namespace wk
