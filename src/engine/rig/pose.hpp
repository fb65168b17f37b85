// A rig at one moment: sampled from an animation, blended with another, and resolved into the rig's own space.
#pragma once

#include <span>
#include <vector>

#include "engine/rig/rig.hpp"

namespace wk {

struct PlacedBone {
    Affine transform;
    float opacity = 1;
    int part = kNoPart;
};

// Keeps its memory, so posing the same rig again allocates nothing.
class Pose {
public:
    // `time` is a fraction of the animation. Without an animation this is the rest pose.
    void Sample(const Rig& rig, const RigAnimation* animation, float time);
    // Moves `weight` of the way to another pose of the same rig. Parts do not blend: they stay as they are.
    void BlendTowards(const Pose& other, float weight);
    // By bone index; valid until the pose changes.
    std::span<const PlacedBone> Place(const Rig& rig);

private:
    std::vector<BonePose> bones_;
    std::vector<PlacedBone> placed_;
};

}  // namespace wk
