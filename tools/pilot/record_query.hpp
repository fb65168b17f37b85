// Questions about a player's record in its JSON form, and the patching of one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/json.hpp"
#include "pilot/script.hpp"

namespace wk::pilot {

// Null when the pointer leads nowhere. "/" is the whole record.
const Json* Resolve(const Json& record, std::string_view pointer);

// In both, a Number counts as its value. Only numbers have an order: other values give nothing for < and >.
std::optional<bool> Compare(const Json& actual, Comparison comparison, const Json& expected);
std::string Show(const Json& value);

// RFC 7386, with two shorthands: a plain amount may stand for a Number, and an object keyed by index patches an array.
Json MergePatch(const Json& base, const Json& patch);

}  // namespace wk::pilot
