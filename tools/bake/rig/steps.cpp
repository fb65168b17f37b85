/*
 * Solves a two-bone leg for a foot that follows a given path, and writes the answer as rotation
 * tracks. FollowFootPath first takes the leg's old rotation tracks out of the animation, then
 * samples what is left at even steps, and adds the three new tracks after the last sample. Until
 * then each sample sees the leg bones at their resting rotation, which the angles count from.
 */
#include "bake/rig/steps.hpp"

#include <algorithm>
#include <cmath>

#include "engine/rig/pose.hpp"

namespace wk::bake {
namespace {

constexpr int kSamples = 48;
constexpr float kFullTurn = 360;

float Heading(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
Vec2 Offset(const RigBone& bone) { return {bone.rest[Channel::X], bone.rest[Channel::Y]}; }

// The angle between sides a and b of a triangle; straight when c is out of reach.
float Corner(float a, float b, float c) {
    // The law of cosines: sides 3, 4 and 5 give 90 degrees. With a = 3, b = 10 and c = 4 the
    // cosine would be 1.55; the clamp makes it 1, and the angle 0.
    return Degrees(std::acos(std::clamp((a * a + b * b - c * c) / (2 * a * b), -1.0f, 1.0f)));
}

Affine InRootSpace(const Rig& rig, Pose& pose, int bone) {
    const auto placed = pose.Place(rig);
    return placed[0].transform.Inverse() * placed[bone].transform;
}

void AddLinearKey(RigTrack& track, float time, float degrees) {
    const float previous = track.keys.empty() ? 0 : track.keys.back().value;
    // Takes the shorter way round: from 170 to -170 is a rise of 20, so the key says 190 and the
    // bone does not spin back.
    const float rise = std::remainder(degrees - previous, kFullTurn);
    track.keys.push_back({time, previous + rise, rise, rise});
}

}  // namespace

void FollowFootPath(const Rig& rig, RigAnimation& animation, const FootPath& path) {
    const int shin = rig.bones[path.foot].parent;
    const int thigh = rig.bones[shin].parent;
    const Vec2 upper = Offset(rig.bones[shin]);
    const Vec2 lower = Offset(rig.bones[path.foot]);
    // The thigh turns off the line to the goal against the shin's resting bend, which keeps the
    // knee on its side.
    const float side = rig.bones[shin].rest[Channel::Rotation] > 0 ? -1.0f : 1.0f;
    const auto take = [&](int bone) {
        // Without a track of its own, the bone counts as held at its resting rotation.
        RigTrack taken{bone, Channel::Rotation, {{0, rig.bones[bone].rest[Channel::Rotation]}}};
        std::erase_if(animation.tracks, [&](const RigTrack& track) {
            const bool matches = track.bone == bone && track.channel == Channel::Rotation;
            if (matches) taken = track;
            return matches;
        });
        return taken;
    };
    take(thigh);
    take(shin);
    const RigTrack tilt = take(path.foot);

    Pose pose;
    pose.Sample(rig, nullptr, 0);
    const Affine resting = InRootSpace(rig, pose, path.foot);
    // Chosen so that a tilt equal to the foot's resting rotation gives its resting heading in root
    // space.
    const float level = Heading(resting.xAxis) - rig.bones[path.foot].rest[Channel::Rotation];

    RigTrack thighTurn{thigh, Channel::Rotation, {}};
    RigTrack shinTurn{shin, Channel::Rotation, {}};
    RigTrack footTurn{path.foot, Channel::Rotation, {}};
    // 49 keys, since both ends of the 0 to 1 range get one.
    for (int i = 0; i <= kSamples; ++i) {
        const float time = ToFloat(i) / kSamples;
        pose.Sample(rig, &animation, time);
        const Affine hip = InRootSpace(rig, pose, thigh);
        const Vec2 goal = hip.Inverse() * (resting.origin + Vec2{path.x.At(time), path.y.At(time)});

        // Both are turns from the resting thigh.
        const float thighAngle =
            Heading(goal) + side * Corner(upper.Length(), goal.Length(), lower.Length()) - Heading(upper);
        const float shinAngle = Heading(goal - Affine::From({}, thighAngle, {1, 1}) * upper) - Heading(lower);
        AddLinearKey(thighTurn, time, rig.bones[thigh].rest[Channel::Rotation] + thighAngle);
        // The shin inherits the thigh's turn, so that is taken off again.
        AddLinearKey(shinTurn, time, shinAngle - thighAngle);
        AddLinearKey(footTurn, time, level + tilt.At(time) - Heading(hip.xAxis) - shinAngle);
    }
    animation.tracks.insert(animation.tracks.end(), {thighTurn, shinTurn, footTurn});
}

}  // namespace wk::bake
