#include "ui/focus/touch_screen_effect.hpp"

#include "engine/input/input.hpp"
#include "engine/rig/rig_player.hpp"
#include "ui/kit/basics.hpp"

namespace wk {

// A screen canvas hangs on whichever camera the scene has, and keeps the ripple's size at any zoom.
void TouchScreenEffect::OnBuild() { canvas = kit::ScreenCanvas(node(), "canvas", Layer::TouchEffects); }

void TouchScreenEffect::OnUpdate() {
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchPhase::Began) Start(RunEffectIE(touch.position));
}

Task TouchScreenEffect::RunEffectIE(Vec2 screenPoint) {
    constexpr float kLifetime = 1;
    const Ref<Node> ripple = canvas->AddChild("ripple", at::BottomLeft(screenPoint.x, screenPoint.y));
    ripple->Add<RigPlayer>("Rigs/TouchRipple").Play("effect");
    co_await RealSeconds(kLifetime);
    ripple->Destroy();
}

}  // namespace wk
