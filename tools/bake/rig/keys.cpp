/*
 * Makes the curve of one channel from the words of a track statement. Parse reads one cycle with
 * times from 0 to 1, Unroll repeats and delays it, and AddStretch turns each pair of neighbouring
 * keys into runtime keys with slopes. ReadKeys joins these steps and finally cuts away what lies
 * outside the animation.
 */
#include "bake/rig/keys.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace wk::bake {
namespace {

constexpr float kPercent = 100;

// Slopes are multiples of the rise over the stretch: "in" with a rise of 10 starts at 0 and ends
// at 20.
struct Ease {
    std::string_view name;
    float startSlope;
    float endSlope;
};
constexpr Ease kEases[] = {{"linear", 1, 1}, {"in", 0, 2}, {"out", 2, 0}, {"inout", 0, 0}, {"back", 4.7f, 0}};

struct WrittenKey {
    float time;
    float value;
    std::string ease;  // of the way to this key
};

std::vector<WrittenKey> Parse(const Statement& track, bool loops, std::string_view defaultEase, const KeyValue& value) {
    const auto words = track.WordsFrom(1);
    // Spreads keys without a time evenly. Four keys fall on 0, 1/4, 1/2 and 3/4 in a loop, whose
    // last stretch leads back to the start, but on 0, 1/3, 2/3 and 1 otherwise. The minimum of 1
    // avoids dividing by zero for a single key.
    const float stretches = ToFloat(std::max<std::size_t>(1, loops ? words.size() : words.size() - 1));
    std::vector<WrittenKey> keys;
    for (std::string text : words) {
        WrittenKey key{ToFloat(keys.size()) / stretches, 0, std::string(defaultEase)};
        // The ease is cut off the end, then the time off the front, so `value` sees what is left:
        // "30:-40/out" gives 0.3, "-40" and "out".
        if (const auto slash = text.find('/'); slash != std::string::npos) {
            key.ease = text.substr(slash + 1);
            text.resize(slash);
        }
        if (const auto colon = text.find(':'); colon != std::string::npos) {
            key.time = track.Number(text.substr(0, colon)) / kPercent;
            text.erase(0, colon + 1);
        }
        if (key.time < 0 || key.time > 1 || (!keys.empty() && key.time <= keys.back().time))
            track.Fail("key times must rise, from 0 to 100");
        key.value = value(text);
        keys.push_back(std::move(key));
    }
    return keys;
}

// Lays the cycle end to end, with one to spare on both sides, so that the seam of a loop is a stretch like any other.
std::vector<WrittenKey> Unroll(const std::vector<WrittenKey>& cycle, bool loops, int times, float late) {
    // One extra turn gives the seam its neighbours; the second makes up for `late`, which can
    // shift the keys by a whole cycle.
    const int spare = loops ? 2 : 0;
    std::vector<WrittenKey> keys;
    for (int turn = -spare; turn < times + spare; ++turn) {
        for (WrittenKey key : cycle) {
            // With times=2 and late=50, a key at 0.5 lands on (0.5 + 0 + 0.5) / 2 = 0.5 and, a
            // turn later, on 1.
            key.time = (key.time + ToFloat(turn) + late) / ToFloat(times);
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

// The speed at which a smooth curve passes a key: none at a turning point, and never enough to overshoot.
float SpeedThrough(const std::vector<WrittenKey>& keys, std::size_t i) {
    if (i == 0 || i + 1 == keys.size()) return 0;
    const auto speedTo = [&](std::size_t to) {
        const float span = keys[to].time - keys[to - 1].time;
        // Where one turn ends at 1 and the next begins at 0, two keys share a time, and the
        // division would fail.
        return span > 0 ? (keys[to].value - keys[to - 1].value) / span : 0;
    };
    const float before = speedTo(i);
    const float after = speedTo(i + 1);
    // The harmonic mean stays below twice the slower speed: 1 and 3 give 1.5. Opposite directions
    // or a flat side give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void AddStretch(const Statement& track, const std::vector<WrittenKey>& keys, std::size_t i, std::vector<RigKey>& out) {
    const WrittenKey& from = keys[i - 1];
    const WrittenKey& to = keys[i];
    if (to.ease == "smooth") {
        const float span = to.time - from.time;
        // Speeds are per unit of time, while a runtime key takes its slopes per stretch, hence the
        // factor.
        out.push_back({to.time, to.value, SpeedThrough(keys, i - 1) * span, SpeedThrough(keys, i) * span});
    } else if (to.ease == "step") {
        // Two keys at the same time: the old value is held up to it, then the new one takes over.
        out.insert(out.end(), {{to.time, from.value}, {to.time, to.value}});
    } else {
        const Ease* ease = std::ranges::find(kEases, to.ease, &Ease::name);
        if (ease == std::end(kEases)) track.Fail(fmt::format("there is no ease '{}'", to.ease));
        const float rise = to.value - from.value;
        out.push_back({to.time, to.value, ease->startSlope * rise, ease->endSlope * rise});
    }
}

}  // namespace

std::vector<RigKey> ReadKeys(const Statement& track, bool loops, std::string_view defaultEase, const KeyValue& value) {
    const int times = ToInt(track.Number(track.Option("times", "1")));
    const float late = track.Number(track.Option("late", "0")) / kPercent;
    if (times < 1 || late < 0 || late > 1) track.Fail("'times' is at least 1, and 'late' from 0 to 100");

    const auto keys = Unroll(Parse(track, loops, defaultEase, value), loops, times, late);
    std::vector<RigKey> curve{{keys[0].time, keys[0].value}};
    for (std::size_t i = 1; i < keys.size(); ++i) AddStretch(track, keys, i, curve);

    while (curve.size() > 1 && curve[1].time <= 0) curve.erase(curve.begin());
    while (curve.size() > 1 && curve.end()[-2].time > 1) curve.pop_back();
    // A key before 0 and one after 1 may remain, because a stretch that crosses either end needs
    // both its keys.
    return curve;
}

}  // namespace wk::bake
