/*
 * Prints the level's prefix and the message to stderr while isDebug is set.
 */
#include "foundation/app/debug_manager.hpp"

#include <fmt/format.h>

namespace wk {

void DebugManager::Write(std::string_view level, std::string_view message) {
    if (isDebug) fmt::print(stderr, "{}{}\n", level, message);
}

}  // namespace wk
