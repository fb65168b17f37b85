/*
 * Passes touches on one ground-layer hit area on to three static events.
 */
#include "city/camera/event_on_map.hpp"

#include "city/camera/camera_controller.hpp"
#include "engine/input/event_trigger.hpp"
#include "engine/render/picking.hpp"
#include "ui/kit/layers.hpp"

namespace wk {

void EventOnMap::OnStart() {
    // The bounds are read once, so a later SetBoundaryCamSize does not resize this area.
    node().Add<HitArea>(CameraController::mobileTouch->bounds.value_or(Rect{}), OnLayer(Layer::Ground));
    auto& trigger = node().Add<EventTrigger>();
    trigger.onBeginDrag.Add(this, [](const Pointer&) { OnBeginDrag(); });
    trigger.onEndDrag.Add(this, [](const Pointer&) { OnEndDrag(); });
    trigger.onDown.Add(this, [](const Pointer&) { OnPointerDown(); });
}

}  // namespace wk
