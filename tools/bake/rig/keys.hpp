// Turns the keys of a track statement ("0:0 30:-40/out 100:0 late=50") into curves.
#pragma once

#include <functional>

#include "bake/rig/source.hpp"
#include "engine/rig/rig.hpp"

namespace wk::bake {

using KeyValue = std::function<float(const std::string& text)>;

// The keys are the words after the bones. A curve that loops flows from its last key back into its first.
std::vector<RigKey> ReadKeys(const Statement& track, bool loops, std::string_view defaultEase, const KeyValue& value);

}  // namespace wk::bake
