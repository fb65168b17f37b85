// The developer's log, silent unless it is switched on.
#pragma once

#include <string_view>

namespace wk {

class DebugManager {
public:
    static inline bool isDebug = false;

    static void Log(std::string_view message) { Write("", message); }
    static void LogWarning(std::string_view message) { Write("warning: ", message); }
    static void LogError(std::string_view message) { Write("error: ", message); }

private:
    static void Write(std::string_view level, std::string_view message);
};

}  // namespace wk
