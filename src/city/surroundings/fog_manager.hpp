// The fog over the lands that are still locked, their padlocks, and the haze over the wasteland.
#pragma once

#include <array>

#include "engine/canvas/canvas.hpp"
#include "engine/core/node.hpp"
#include "engine/widgets/button.hpp"

namespace wk {

// Keeps its node's sprite thickening and thinning.
class FogMovement : public Component {
private:
    void OnStart() override { Start(BreatheIE()); }
    Task BreatheIE();
};

// Fades a padlock of the map out as the camera brings it up under the bar, the header and the energy at the top of
// the screen, where it would sit half hidden behind them.
class FadesUnderTopBar : public Component {
private:
    void OnBuild() override;
    void OnLateUpdate() override;

    Ref<CanvasGroup> group;
};

class FogManager : public Singleton<FogManager> {
public:
    Ref<Button> lockFog2Btn;  // cannot be pressed until the story says so

    void SetFog(int order);
    void OpenFog(int order);
    void OnHasNewFactory();
    void OnClickLockFog2Btn();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::array<Ref<Node>, 3> fogs;
    Ref<Node> lockFog3Obj;
};

}  // namespace wk
