// The two ways the engine complains: about a broken program, and about content that should be there and is not.
#pragma once

#include <functional>
#include <source_location>
#include <string_view>

namespace wk {

// A programming error. Says what and where, then stops the process.
[[noreturn]] void Fatal(std::string_view message, std::source_location where = std::source_location::current());

inline void Require(bool condition, std::string_view message,
                    std::source_location where = std::source_location::current()) {
    if (!condition) [[unlikely]]
        Fatal(message, where);
}

// A missing picture, sound, animation or word. The game plays on and logs it once; the pilot fails its run.
void ReportContentFault(std::string_view message);
// Replaces the logging; an empty handler restores it.
void SetContentFaultHandler(std::function<void(std::string_view)> handler);

}  // namespace wk
