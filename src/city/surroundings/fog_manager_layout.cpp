/*
 * Builds the two padlocks: the second land's is a button and the third's a plain node, since that
 * land opens by the number of factories and not by a press.
 */
#include "city/scene/city_map.hpp"
#include "city/surroundings/fog_manager.hpp"
#include "city/surroundings/wall_env_manager.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// As wide as its caption's plate, which is part of what a finger may press.
constexpr Placement kLock = at::Centre(0, 0, 520, 260);

Node& LockCanvas(Node& parent, const std::string& spot) {
    return kit::WorldCanvas(parent, spot, CityMap::Spot(spot), OnLayer(Layer::WorldOverlay));
}

void DrawLock(Node& lock, TextData caption) {
    kit::Picture(lock, "padlock", at::Centre(0, 0, 260, 260), "City/padlock");
    Image& plate = kit::Panel(lock, "plate", at::Bottom(0, -14, 520, 84), kit::Surface::Steel);
    kit::Words(plate.node(), "caption", at::Fill(24, 6, 24, 12), kit::Outlined(44), std::move(caption));
    // Sits on the lock's own node, so the padlock and its plate fade together.
    lock.Add<FadesUnderTopBar>();
}

}  // namespace

void FogManager::OnBuild() {
    lockFog2Btn = kit::BareButton(LockCanvas(node(), "lockFog2"), "lockFog2Btn", kLock);
    DrawLock(lockFog2Btn->node(), {"city map", "second land"});
    // Keeps the padlock in its full colours while it cannot be pressed.
    lockFog2Btn->SetDisabledTint(kWhite);
    lockFog2Btn->SetInteractable(false);

    lockFog3Obj = LockCanvas(node(), "lockFog3").AddChild("lockFog3Obj", kLock);
    // The caption takes the same constant that OnStart and OnHasNewFactory test, so the number
    // shown is the number needed.
    DrawLock(*lockFog3Obj, {"city map", "third land", {std::to_string(WallEnvManager::kFactoriesForLand3)}});
}

}  // namespace wk
