/*
 * Walks a type description recursively and writes drawn values straight into the memory it
 * describes. One generator serves the whole walk, so a seed and its options fix the draws. The
 * list budget and the mild flag are shared by all levels of the walk, so what an outer record sets
 * also governs the records inside it.
 */
#include "support/scramble_fields.hpp"

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/random.hpp"
#include "engine/math/scalar.hpp"

namespace wk {
namespace {

constexpr int kLongList = 120;
constexpr int kElementBudget = 4000;  // so that lists within lists stay within what a test can afford
constexpr int kAttempts = 3;

class Scrambler {
public:
    explicit Scrambler(const ScrambleOptions& options) : options_(options), rng_(options.seed) {}

    void Fill(const TypeInfo& type, void* value) {
        using enum TypeInfo::Kind;
        switch (type.kind) {
            case Bool: *static_cast<bool*>(value) = rng_.Range(0, 2) == 1; break;
            case Int: *static_cast<int*>(value) = AnyInt(); break;
            case Float: *static_cast<float*>(value) = AnyFloat(); break;
            case String: *static_cast<std::string*>(value) = AnyString(); break;
            case Enum: {
                // Files may hold only named values; the readers refuse the rest.
                const int at = rng_.Range(0, static_cast<int>(type.enumerators.size()));
                // The value is known only as a void pointer, so the copy takes the enum to be as
                // wide as an int.
                std::memcpy(value, &type.enumerators[at].value, sizeof(int));
                break;
            }
            case Record: FillRecord(type, value); break;
            // The resize must come first, as the loop below asks the value for its size.
            case List: type.resize(value, ListLength()); [[fallthrough]];
            case Array:
                for (std::size_t i = 0; i < type.size(value); ++i) Fill(*type.element, type.at(value, i));
                break;
            case Shared: Fill(*type.element, type.create(value)); break;
        }
    }

private:
    // A record that its reader would refuse is drawn again, milder, so that the rest of the file still counts.
    // The draws are made twice, so the record that is left is as drawn and not as its reader mends it.
    void FillRecord(const TypeInfo& type, void* value) {
        const bool wasMild = isMild_;
        for (int attempt = 0; attempt < kAttempts; ++attempt, isMild_ = true) {
            // A replay needs both: the generator gives the same draws, and the budget gives lists
            // of the same length.
            const Rng before = rng_;
            const int budget = budget_;
            for (const auto& field : type.fields) Fill(*field.type, field.of(value));
            if (!type.afterRead) break;
            if (type.afterRead(value)) {
                rng_ = before;
                budget_ = budget;
                for (const auto& field : type.fields) Fill(*field.type, field.of(value));
                break;
            }
        }
        // Restored so that the next sibling is drawn wild again, unless an outer record is itself
        // on a mild attempt.
        isMild_ = wasMild;
    }

    int AnyInt() {
        if (isMild_) return rng_.Range(0, 1000);
        constexpr int kEdges[] = {INT_MIN, INT_MAX, -1, 0, 1, 2, 999, 1000, 100000};
        switch (rng_.Range(0, 4)) {
            case 0: return rng_.Range(-100, 100);
            case 1: return rng_.Range(0, 1'000'000);
            default: return kEdges[rng_.Range(0, std::ssize(kEdges))];
        }
    }

    float AnyFloat() {
        if (isMild_) return ToFloat(rng_.Range(0, 1000));
        constexpr float kMax = std::numeric_limits<float>::max();
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        // The values that JSON lacks must stay the last three, because the count below cuts them
        // off the end: of 9 entries, 6 remain.
        const float kEdges[] = {0, -1, 1e30f, -kMax, kMax, 0.5f, kInfinity, -kInfinity, std::nanf("")};
        const int count = options_.isForJson ? std::ssize(kEdges) - 3 : std::ssize(kEdges);
        return rng_.Range(0, 3) == 0 ? rng_.Range(-1000.0f, 1000.0f) : kEdges[rng_.Range(0, count)];
    }

    std::string AnyString() {
        switch (rng_.Range(0, 4)) {
            case 0: return "";
            case 1: return std::string(rng_.Range(200, 2000), 'W');
            case 2: return "Đà \"\\ {0}";
            default: return std::to_string(rng_.Range(-5, 50));
        }
    }

    // One list in eight is long while the budget lasts, the others have 0 to 3 elements. Starting
    // from 4000, 33 long lists leave 40, which is too little for another. Short lists go on after
    // that, so the budget may fall below zero.
    std::size_t ListLength() {
        const int length = rng_.Range(0, 8) == 0 && budget_ > kLongList ? kLongList : rng_.Range(0, 4);
        budget_ -= length;
        return static_cast<std::size_t>(std::max(length, 0));
    }

    ScrambleOptions options_;
    Rng rng_;
    int budget_ = kElementBudget;
    bool isMild_ = false;
};

}  // namespace

void ScrambleFields(const TypeInfo& type, void* value, const ScrambleOptions& options) {
    Scrambler(options).Fill(type, value);
}

}  // namespace wk
