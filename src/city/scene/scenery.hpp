// Puts the groups of content/data/City/scenery.json on the map: ground, streets, walls and props.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace wk::scenery {

// A child named after the group, with a child of its own for every standing piece. `parent` is at the world's origin.
Node& AddGroup(Node& parent, const std::string& group, Vec2 worldOffset = {});

// Pictures go by their name in Textures/City.
Sprite Picture(std::string_view name);
std::vector<Sprite> Frames(std::string_view name);

// A child that shows a picture, ordered by where it stands now.
SpriteRenderer& AddStanding(Node& parent, std::string name, Vec2 localPosition, Sprite sprite = {});
void OrderByPosition(SpriteRenderer& renderer);

// The city's camera, also over a visited city: its local origin is the view of the main building.
void AddCamera(Node& root);

}  // namespace wk::scenery
