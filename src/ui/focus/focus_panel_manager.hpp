// The focus overlay: darkens the screen around one building or button, until it is touched or taken off.
#pragma once

#include <array>

#include "engine/core/node.hpp"

namespace wk {

class CanvasGroup;

// The callbacks may run after their caller has gone: wrap them in WhileAlive.
class FocusPanelManager : public Singleton<FocusPanelManager> {
public:
    // Glides the camera to a point in the world first. `onDone` runs once the overlay has faded in, or as soon as a
    // touch cuts the fade short. A positive `deltaHigh` puts the point that many canvas units lower on the screen.
    void SetFocusObject(Vec2 focusedObjPos, Action onDone = {}, int deltaHigh = 0);
    // Around a window of `size` at `pos` from the anchor `vtNeo`. A touch during the fade drops `onDone`.
    void SetFocusDarkPanel(Vec2 pos, Vec2 vtNeo, Vec2 size, Action onDone = {});
    // Does nothing, and drops `onDone`, while the overlay is hidden.
    void SetOffFocusDarkPanel(Action onDone = {});

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnTouch();
    void StopAnimDarkFocusPanel();
    void CalculateSize(Vec2 pos, Vec2 vtNeo, Vec2 size);

    Ref<Node> mainCanvas;
    Ref<CanvasGroup> focusPanel;
    std::array<Ref<Node>, 8> listChildFocusPanel;  // clockwise from the top left
    Action onObjectFocused;
};

}  // namespace wk
