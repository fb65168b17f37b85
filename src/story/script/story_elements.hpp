// Short ways to write the elements of a story step.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/task.hpp"
#include "engine/math/geometry.hpp"
#include "story/tutorial/tutorial.hpp"

namespace wk {
class Node;
}

namespace wk::story {

// Each line comes with its own voice.
tut::NPC Say(tut::NpcName speaker, tut::Side side, std::initializer_list<std::string_view> keys);
// The gold button of the sheet that a build site opens.
tut::FocusBtnAction PressBuy();
// The build sprite that a building or a factory site keeps under its plot.
tut::FocusClick2dAction TapSite(const Node& plot);

inline constexpr float kCameraSpeed = 20;
void CameraTo(Vec2 position);
// Ends on arrival.
Task FlyToIE(Vec2 position, float speed = kCameraSpeed);

}  // namespace wk::story
