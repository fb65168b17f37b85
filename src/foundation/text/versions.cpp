/*
 * Parses versions into lists of numbers and compares those; text that does not parse gives an
 * empty list.
 */
#include "foundation/text/versions.hpp"

#include <charconv>
#include <vector>

namespace wk {
namespace {

// Empty when malformed.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const char *next = version.data(), *end = next + version.size();; ++next) {
        const auto [rest, error] = std::from_chars(next, end, numbers.emplace_back());
        // The error is tested before *next is read, since after a trailing dot, as in "1.2.", next
        // is already the end. The minus sign is refused because from_chars accepts it.
        if (error != std::errc{} || *next == '-' || (rest != end && *rest != '.')) return {};
        if ((next = rest) == end) break;
    }
    return numbers.size() >= 2 && numbers.size() <= 4 ? numbers : std::vector<int>{};
}

}  // namespace

int CompareVersions(std::string_view first, std::string_view second) {
    const auto firstNumbers = VersionNumbers(first);
    const auto secondNumbers = VersionNumbers(second);
    if (firstNumbers.empty() || secondNumbers.empty() || firstNumbers == secondNumbers) return 0;
    // Numbers decide, so 1.9 is older than 1.10, and 1.2 is older than 1.2.0.
    return firstNumbers < secondNumbers ? -1 : 1;
}

bool IsVersion(std::string_view text) { return !VersionNumbers(text).empty(); }

}  // namespace wk
