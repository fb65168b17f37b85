// How the pieces are drawn: pictures of Textures/Rescue, in a few draw orders over the map's back wall.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/color.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/kit/layers.hpp"

namespace wk::piece_look {

// Behind the pieces: gates and ropes; then the pieces and walls; then the flowing elements, so a pool reads as one
// mass over its basin; then gas and blasts.
inline constexpr int kBackOrder = 10;
inline constexpr int kPieceOrder = 20;
inline constexpr int kElementOrder = 30;
inline constexpr int kEffectOrder = 50;
inline constexpr Sorting kEffectSorting = OnLayer(Layer::World, kEffectOrder);

// Lava, water, gem: what a generator's icon shows it gives out.
inline constexpr std::array<Color, 3> kGeneratorColours{Color{0.96f, 0.4f, 0.16f, 1}, Color{0.27f, 0.74f, 0.97f, 1},
                                                        Color{0.69f, 0.37f, 0.89f, 1}};

SpriteRenderer& Picture(Node& on, std::string_view name, int order);
// A bar of any length: its middle stretches along x, its ends keep their shape.
void Bar(Node& on, std::string_view name, Vec2 size, int order);
// A bar along the longer side of the size, so a tall one stands.
void Slab(Node& on, std::string_view name, Vec2 size, int order);
// A block stretched to the size.
SpriteRenderer& Block(Node& on, std::string_view name, Vec2 size, int order);

}  // namespace wk::piece_look
