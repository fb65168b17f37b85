// A cut-out figure as the bake leaves it: bones that each carry one picture, and the curves that move them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.hpp"

namespace wk {

// Part is an index into Rig::parts, or kNoPart.
enum class Channel : std::uint32_t { X, Y, Rotation, ScaleX, ScaleY, Opacity, Part, Count };
inline constexpr int kNoPart = -1;

// One bone, relative to its parent.
struct BonePose {
    std::array<float, static_cast<std::size_t>(Channel::Count)> values{0, 0, 0, 1, 1, 1, kNoPart};

    float& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
    float operator[](Channel channel) const { return values[static_cast<std::size_t>(channel)]; }
};

// Every easing is a cubic from the key before to this one, so a key only holds that cubic's two slopes, in value per
// whole stretch. Two keys at one time make a jump.
struct RigKey {
    float time = 0;  // a fraction of the animation
    float value = 0;
    float startSlope = 0;
    float endSlope = 0;
};

struct RigTrack {
    int bone = 0;
    Channel channel = Channel::X;
    std::vector<RigKey> keys;  // in order of time, never empty

    float At(float time) const;
};

struct RigAnimation {
    std::string name;
    float seconds = 1;
    std::vector<RigTrack> tracks;
};

struct RigBone {
    std::string name;
    int parent = -1;  // always an earlier bone; only the first has none
    BonePose rest;
};

struct Rig {
    std::vector<RigBone> bones;
    std::vector<int> drawOrder;            // of bones, back to front
    std::vector<std::string> parts;        // sprite paths; a sprite's pivot is its joint
    std::vector<RigAnimation> animations;  // the first is the default
    Rect bounds;                           // around every pose

    const RigAnimation* FindAnimation(std::string_view name) const;
    std::optional<int> FindBone(std::string_view name) const;

    std::string Encode() const;
    // Nothing unless the bytes are a whole rig whose indices all hold.
    static std::optional<Rig> Decode(std::string_view bytes);
};

}  // namespace wk
