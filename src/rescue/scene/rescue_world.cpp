/*
 * Names the physics layers and fills the collision matrix when the component is created, then
 * resets the matrix and leaves real-time stepping when it is destroyed.
 */
#include "rescue/scene/rescue_world.hpp"

#include <array>

#include "engine/physics/physics.hpp"
#include "rescue/map/rescue_tags.hpp"

namespace wk {
namespace {

constexpr std::array<std::pair<int, const char*>, 8> kLayers{{
    {rescue_layer::kDefault, "Default"},
    {rescue_layer::kPeople, "People"},
    {rescue_layer::kElement, "Element"},
    {rescue_layer::kZone, "Zone"},
    {rescue_layer::kPin, "Pin"},
    {rescue_layer::kProp, "Prop"},
    {rescue_layer::kWall, "Wall"},
    {rescue_layer::kZombie, "Zombie"},
}};

}  // namespace

void RescueWorld::OnCreate() {
    LayerMatrix& matrix = Physics::Layers();
    for (const auto& [layer, name] : kLayers) matrix.Name(layer, name);
    // A pair meets just when each side's mask holds the other's bit. Both orders of a pair are
    // visited and get the same answer.
    for (const auto& [a, nameA] : kLayers)
        for (const auto& [b, nameB] : kLayers)
            matrix.Set(a, b,
                       (rescue_layer::Meets(a) & Collider::LayerBit(b)) != 0 &&
                           (rescue_layer::Meets(b) & Collider::LayerBit(a)) != 0);
    Physics::FollowRealTime(true);
}

void RescueWorld::OnDestroy() {
    Physics::Layers().Reset();
    Physics::FollowRealTime(false);
}

}  // namespace wk
