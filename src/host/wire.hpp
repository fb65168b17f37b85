// Reads untrusted paths, queries and JSON, refusing what is malformed, and writes stream events.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace wk::host {

using Json = nlohmann::json;
using Path = std::vector<std::string>;

// For a path and the value written at it together.
inline constexpr std::size_t kMaxDepth = 32;

// "a/b c" as the operator types it, or "a/b%20c" as it comes in a URL. The empty text is the root.
Path ParsePath(std::string_view text);
Path ParseEscapedPath(std::string_view text);
std::string QueryValue(std::string_view query, std::string_view name);

Json ParseJson(std::string_view text, std::size_t maxDepth = kMaxDepth);
// A member that must be there, as a text of 1 to `maxBytes` bytes.
std::string TextMember(const Json& object, const char* name, std::size_t maxBytes);

std::string EventText(std::string_view name, std::string_view json);

}  // namespace wk::host
