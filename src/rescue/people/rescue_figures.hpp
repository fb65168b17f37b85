// The looks of the rescue figures and their shots, and the builders of the map pieces that are figures or walls.
#pragma once

#include <string_view>

#include "engine/core/node.hpp"

namespace wk {

namespace figure_rig {
inline constexpr std::string_view kHero = "Rigs/Rescue/hero";
inline constexpr std::string_view kBeauty = "Rigs/Rescue/companion";
inline constexpr std::string_view kAnimal = "Rigs/Rescue/hound";
inline constexpr std::string_view kMelle = "Rigs/Rescue/brute";
inline constexpr std::string_view kRange = "Rigs/Rescue/gunner";
inline constexpr std::string_view kDragon = "Rigs/Rescue/dragon";
}  // namespace figure_rig

namespace figure_look {
// A halo behind a figure of that size, shown while the hero is powered up.
Node& AddPowerGlow(Node& figure, Vec2 size);
// "bullet" or "fireball".
void AddShotLook(Node& shot, std::string_view look, float radius);
}  // namespace figure_look

}  // namespace wk
