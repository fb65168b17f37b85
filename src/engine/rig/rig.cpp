/*
 * Evaluates a rig's curves, finds its animations and bones by name, and turns it into bytes and
 * back. Encode and Decode walk the same field lists, so the order of fields there is the format.
 * Decode then checks the bone indices that posing and drawing rely on.
 */
#include "engine/rig/rig.hpp"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace wk {
namespace {

// Such types are stored as they lie in memory, so their layout and the machine's byte order are
// part of the format.
template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

// One field list serves both directions; `stream` is a Writer or a Reader.
template <class T>
void Fields(auto& stream, T& value) {
    using Type = std::remove_const_t<T>;
    if constexpr (std::same_as<Type, Rig>)
        stream(value.bones, value.drawOrder, value.parts, value.animations, value.bounds);
    if constexpr (std::same_as<Type, RigBone>) stream(value.name, value.parent, value.rest);
    if constexpr (std::same_as<Type, RigAnimation>) stream(value.name, value.seconds, value.tracks);
    if constexpr (std::same_as<Type, RigTrack>) stream(value.bone, value.channel, value.keys);
}

struct Writer {
    std::string bytes;

    void operator()(const auto&... fields) { (Write(fields), ...); }

    template <class T>
    void Write(const T& value) {
        if constexpr (Plain<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            Write(static_cast<std::uint32_t>(value.size()));
            for (const auto& item : value) Write(item);
        } else {
            Fields(*this, value);
        }
    }
};

struct Reader {
    std::string_view bytes;
    bool failed = false;

    void operator()(auto&... fields) { (Read(fields), ...); }

    // Once set, `failed` stays set and turns every later Read into nothing.
    bool Holds(std::size_t count) { return !(failed |= count > bytes.size()); }

    template <class T>
    void Read(T& value) {
        if constexpr (Plain<T>) {
            if (!Holds(sizeof value)) return;
            std::memcpy(&value, bytes.data(), sizeof value);
            bytes.remove_prefix(sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            std::uint32_t count = 0;
            Read(count);
            // Every item takes at least one byte, so a count above the bytes left cannot be true.
            // Refusing it here keeps a damaged count from asking for a huge resize.
            if (!Holds(count)) return;
            value.resize(count);
            for (auto& item : value) Read(item);
        } else {
            Fields(*this, value);
        }
    }
};

bool IsSound(const Rig& rig) {
    const auto isBone = [&](int bone) { return bone >= 0 && bone < std::ssize(rig.bones); };
    // Pose::Place reads a parent's result before its child's, so a parent has to come earlier.
    // This also rules out cycles.
    for (int i = 0; i < std::ssize(rig.bones); ++i)
        if (rig.bones[i].parent >= i) return false;
    for (const RigAnimation& animation : rig.animations) {
        // Written this way round to refuse NaN too. RigPlayer divides by this length.
        if (!(animation.seconds > 0)) return false;
        for (const RigTrack& track : animation.tracks)
            if (!isBone(track.bone) || track.channel >= Channel::Count || track.keys.empty()) return false;
    }
    return std::ranges::all_of(rig.drawOrder, isBone);
}

}  // namespace

float RigTrack::At(float time) const {
    // The first key later than `time`. Of two keys at one time the second becomes `from`, so the
    // division below is by more than zero.
    const auto to = std::ranges::upper_bound(keys, time, {}, &RigKey::time);
    if (to == keys.begin()) return to->value;
    const RigKey& from = to[-1];
    if (to == keys.end()) return from.value;

    const float t = (time - from.time) / (to->time - from.time);
    // Bends the smooth step to the key's slopes. From 0 to 10 with both slopes 10, t = 0.25 gives
    // 1.5625 + 0.1875 * (7.5 - 2.5) = 2.5, a straight line.
    const float bend = t * (1 - t) * (to->startSlope * (1 - t) - to->endSlope * t);
    return Lerp(from.value, to->value, SmoothStep(t)) + bend;
}

const RigAnimation* Rig::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &RigAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

std::optional<int> Rig::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &RigBone::name);
    if (found == bones.end()) return std::nullopt;
    return static_cast<int>(found - bones.begin());
}

std::string Rig::Encode() const {
    Writer writer;
    writer(*this);
    return std::move(writer.bytes);
}

std::optional<Rig> Rig::Decode(std::string_view bytes) {
    Rig rig;
    Reader reader{bytes};
    reader(rig);
    // Bytes left over also refuse the rig.
    if (reader.failed || !reader.bytes.empty() || !IsSound(rig)) return std::nullopt;
    return rig;
}

}  // namespace wk
