// Gives every field of a described record a random value, mostly the extremes that a damaged file or a hostile
// record would bring, of a kind that the readers still accept.
#pragma once

#include <cstdint>

#include "engine/serial/type_info.hpp"

namespace wk {

struct ScrambleOptions {
    std::uint64_t seed = 1;
    bool isForJson = false;  // JSON has no NaN or infinity
};

void ScrambleFields(const TypeInfo& type, void* value, const ScrambleOptions& options);

template <class T>
void Scramble(T& record, const ScrambleOptions& options) {
    ScrambleFields(kTypeInfo<T>, &record, options);
}

}  // namespace wk
