// The tags and physics layers of the rescue maps: pieces and figures meet each other only through these.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/physics/collider.hpp"

namespace wk {

namespace rescue_tag {
inline constexpr std::string_view kPlayer = "Player";           // the hero's zones
inline constexpr std::string_view kPower = "Power";             // a power pick-up
inline constexpr std::string_view kFunction = "Function hero";  // a marker that tells the hero what to do next
inline constexpr std::string_view kEnemies = "Enemies";         // melee, ranged and dragon zones
inline constexpr std::string_view kZombie = "Zombie";           // an animal's zones
inline constexpr std::string_view kBeauty = "Beauty";           // the companion's zones
inline constexpr std::string_view kTrap = "Trap";
inline constexpr std::string_view kLava = "Lava";
inline constexpr std::string_view kWater = "Water";
inline constexpr std::string_view kGem = "Gem";
inline constexpr std::string_view kChest = "Chest";
inline constexpr std::string_view kSmallStone = "Small stone";
inline constexpr std::string_view kBigStone = "Big stone";
inline constexpr std::string_view kTeleport = "Teleport";
inline constexpr std::string_view kBarrie = "Barrie";  // sends a sliding pin back
}  // namespace rescue_tag

// The numbers 8, 12, 13 and 15 are what the figures' sight lines, bullets and bombs go by.
namespace rescue_layer {
inline constexpr int kDefault = 0;
inline constexpr int kElement = 9;  // flowing lava, water and gems
inline constexpr int kZone = 10;    // trigger zones that only listen: heads, bodies, markers, locks
inline constexpr int kPin = 11;     // pins and sticks the player moves
inline constexpr int kPeople = 8;   // the hero and the companion
inline constexpr int kProp = 12;    // stones, chests, bombs and other loose solids
inline constexpr int kWall = 13;    // the map's fixed walls and floors, and elements turned to stone
inline constexpr int kZombie = 15;  // every enemy's body

// Which solid layers stop which: people and zombies pass through each other, so that their zones can meet.
constexpr std::uint32_t Meets(int layer) {
    constexpr auto bit = [](int l) { return Collider::LayerBit(l); };
    const std::uint32_t zones = bit(kZone);
    switch (layer) {
        case kPeople:
        case kZombie: return bit(kWall) | bit(kProp) | bit(kPin) | zones;
        case kElement: return bit(kWall) | bit(kProp) | bit(kPin) | bit(kElement) | zones;
        case kProp: return bit(kWall) | bit(kProp) | bit(kPin) | bit(kElement) | bit(kPeople) | bit(kZombie) | zones;
        case kPin: return bit(kProp) | bit(kElement) | bit(kPeople) | bit(kZombie) | zones;
        case kWall: return bit(kProp) | bit(kElement) | bit(kPeople) | bit(kZombie) | zones;
        case kZone: return Collider::kAllLayers;
        default: return Collider::kAllLayers;
    }
}

// Puts a collider on a layer, meeting what that layer meets.
inline void Place(Collider& collider, int layer) {
    collider.layer = layer;
    collider.meetsLayers = Meets(layer);
}
}  // namespace rescue_layer

}  // namespace wk
