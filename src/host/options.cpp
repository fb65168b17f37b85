#include "host/options.hpp"

#include <sodium.h>

#include "host/built_in_versions.hpp"

namespace wk::host {

Versions BuiltInVersions() { return {kAppVersion, {std::begin(kModuleVersions), std::end(kModuleVersions)}}; }

std::chrono::sys_seconds SystemTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

void SecureRandom(std::span<std::uint8_t> bytes) { randombytes_buf(bytes.data(), bytes.size()); }

}  // namespace wk::host
