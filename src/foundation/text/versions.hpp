// Versions of the game as "1.2" to "1.2.3.4", compared number by number.
#pragma once

#include <string_view>

namespace wk {

// Negative when the first is the older. A malformed version equals any other, so that nothing follows from it.
int CompareVersions(std::string_view first, std::string_view second);
bool IsVersion(std::string_view text);

}  // namespace wk
