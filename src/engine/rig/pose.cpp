/*
 * Turns a rig and a moment into placed bones. Sample fills the local poses, BlendTowards may mix
 * in another pose, which needs at least as many bones, and Place combines each bone with its
 * parent.
 */
#include "engine/rig/pose.hpp"

#include <cmath>

namespace wk {

void Pose::Sample(const Rig& rig, const RigAnimation* animation, float time) {
    bones_.resize(rig.bones.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i] = rig.bones[i].rest;
    if (!animation) return;
    // A track replaces one channel of one bone; channels without a track keep their rest value.
    for (const RigTrack& track : animation->tracks) bones_[track.bone][track.channel] = track.At(time);
}

void Pose::BlendTowards(const Pose& other, float weight) {
    constexpr float kFullTurn = 360;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        BonePose& bone = bones_[i];
        const BonePose& target = other.bones_[i];
        for (const Channel channel : {Channel::X, Channel::Y, Channel::ScaleX, Channel::ScaleY, Channel::Opacity})
            bone[channel] = Lerp(bone[channel], target[channel], weight);
        // From 350 to 10 degrees the remainder of -340 is 20, so a weight of 0.5 ends at 360 and
        // not at 180.
        const float shortestTurn = std::remainder(target[Channel::Rotation] - bone[Channel::Rotation], kFullTurn);
        bone[Channel::Rotation] += shortestTurn * weight;
    }
}

std::span<const PlacedBone> Pose::Place(const Rig& rig) {
    placed_.resize(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& bone = bones_[i];
        const int parentIndex = rig.bones[i].parent;
        // Parents come before their children in a rig, so this one is already placed.
        const PlacedBone parent = parentIndex < 0 ? PlacedBone{} : placed_[parentIndex];
        const Affine local = Affine::From({bone[Channel::X], bone[Channel::Y]}, bone[Channel::Rotation],
                                          {bone[Channel::ScaleX], bone[Channel::ScaleY]});
        const int part = ToInt(bone[Channel::Part]);
        placed_[i] = {parent.transform * local, parent.opacity * Clamp01(bone[Channel::Opacity]),
                      part >= 0 && part < std::ssize(rig.parts) ? part : kNoPart};
    }
    return placed_;
}

}  // namespace wk
