// Reads records, big numbers and dates out of database nodes. Each reader gives nothing when its node does not parse.
#pragma once

#include <optional>

#include "engine/serial/json_fields.hpp"
#include "foundation/time/date.hpp"
#include "services/database/snapshot.hpp"

namespace wk {

// Null for an absent node.
Json JsonOf(const Snapshot& snapshot);

// Any described type whose keys in the database are its field names.
template <class T>
std::optional<T> Pull(const Snapshot& snapshot, IfMissing ifMissing = IfMissing::Fail) {
    T value{};
    if (!FromJson(JsonOf(snapshot), value, ifMissing)) return std::nullopt;
    return value;
}

std::optional<Date> PullDateData(const Snapshot& snapshot);

}  // namespace wk
