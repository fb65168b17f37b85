/*
 * Lays animated lights over the building's body and shows the tree if its event is running. The
 * event's state is read once, at the start.
 */
#include "city/buildings/event_building.hpp"

#include "city/scene/scenery.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/layers.hpp"

namespace wk {
namespace {

constexpr float kLightsFps = 1;

}  // namespace

void EventBuilding::OnBuild() {
    // This creates `body`, which the lights hang on.
    BuildingManager::OnBuild();
    animSprite = scenery::Frames("Buildings/tree_lights");
    // One above the body's order, so that the lights are drawn over it.
    anim = body->node().AddChild("anim").Add<SpriteRenderer>(Sprite{}, OnLayer(Layer::World, body->Order() + 1));
}

void EventBuilding::InitTw() {
    if (OnlEventsManager::Instance->noelWheelEvent.eventState != EventState::InEvent) return;
    ShowBuilding(true);
    Master::PlayAnimationFPS(*anim, animSprite, kLightsFps, true, *this);
}

}  // namespace wk
