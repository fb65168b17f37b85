// Keeps feet where the animator put them, by working out the thigh and shin angles at bake time.
#pragma once

#include "engine/rig/rig.hpp"

namespace wk::bake {

// The way of a foot from its resting place, in the space of the first bone.
struct FootPath {
    int foot = 0;
    RigTrack x;
    RigTrack y;
};

// Replaces the rotation of the foot and of the two bones above it. The foot's own rotation then counts from the
// ground. The knee bends to the side that it leans to at rest.
void FollowFootPath(const Rig& rig, RigAnimation& animation, const FootPath& path);

}  // namespace wk::bake
