// Runs the wallkeep-host program that was built beside this one.
#pragma once

#include <sys/types.h>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wk {

// What a command such as {"get", PATH, "--data", DIR} prints; nothing when it fails.
std::optional<std::string> RunHostCommand(std::vector<std::string> arguments);

// A host on a free loopback port, listening once constructed and ended with SIGKILL: by the destructor, or by the
// system when the thread that made it ends, so that a caller that aborts leaves none behind.
class HostProcess {
public:
    // `store` is {"--data", FOLDER} or {"--store", URL}; `options` are more of wallkeep-host's, such as
    // {"--limit", "guests-per-minute=2000"}.
    explicit HostProcess(std::vector<std::string> store, std::vector<std::string> options = {});
    HostProcess(const HostProcess&) = delete;
    ~HostProcess();

    std::uint16_t Port() const { return port_; }
    double PeakMegabytes() const;

private:
    pid_t process_ = 0;
    std::uint16_t port_ = 0;
};

}  // namespace wk
