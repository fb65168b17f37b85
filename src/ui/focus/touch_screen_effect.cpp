#include "ui/focus/touch_screen_effect.hpp"

#include "engine/input/input.hpp"
#include "engine/rig/rig_player.hpp"
#include "ui/kit/basics.hpp"

namespace wk {

// A screen canvas hangs on whichever camera the scene has, and keeps the ripple's size at any zoom.
void TouchScreenEffect::OnBuild() {
    canvas = kit::ScreenCanvas(node(), "canvas", Layer::TouchEffects);
    listAvailableTrans = node().AddChild("listAvailableTrans");
    listAvailableTrans->SetActive(false);
}

void TouchScreenEffect::OnUpdate() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        Node& ripple = Take();
        ripple.placement = at::BottomLeft(touch.position.x, touch.position.y);
        ripple.Get<RigPlayer>()->Play("effect");
        Start(RunEffectIE(ripple));
    }
}

Node& TouchScreenEffect::Take() {
    if (listAvailable.empty()) {
        Node& made = canvas->AddChild("ripple");
        made.Add<RigPlayer>("Rigs/TouchRipple");
        return made;
    }
    Node& ripple = *listAvailable.front();
    listAvailable.erase(listAvailable.begin());
    ripple.SetParent(*canvas);
    return ripple;
}

// A parked ripple stops with its holder, and starts afresh when it is next played.
Task TouchScreenEffect::RunEffectIE(Ref<Node> ripple) {
    constexpr float kLifetime = 1;
    co_await RealSeconds(kLifetime);
    ripple->SetParent(*listAvailableTrans);
    listAvailable.push_back(ripple);
}

}  // namespace wk
