/*
 * Supplies the default clock, random source and versions of a host, and sets its limits by name.
 * The table pairs each setting's name with a pointer to its member, so Limits::Set needs no branch
 * for each one; a new limit needs a row here before it can be set by name.
 */
#include "host/options.hpp"

#include <sodium.h>
#include <charconv>

#include "host/built_in_versions.hpp"

namespace wk::host {
namespace {

struct NamedLimit {
    const char* name;
    std::size_t Limits::* member;
};
constexpr NamedLimit kNamedLimits[] = {
    {"streams-per-session", &Limits::streamsPerSession},
    {"streams-per-account", &Limits::streamsPerAccount},
    {"streams", &Limits::streams},
    {"buffered-bytes-per-stream", &Limits::bufferedBytesPerStream},
    {"buffered-bytes-per-session", &Limits::bufferedBytesPerSession},
    {"buffered-bytes", &Limits::bufferedBytes},
    {"guests-per-minute", &Limits::guestsPerMinute},
    {"guests-per-day", &Limits::guestsPerDay},
    {"names-per-account", &Limits::namesPerAccount},
    {"rooms-per-minute", &Limits::roomsPerMinute},
    {"rooms-per-account", &Limits::roomsPerAccount},
    {"sign-in-tries-per-minute", &Limits::signInTriesPerMinute},
    {"failures-before-delay", &Limits::failuresBeforeDelay},
    {"longest-delay-seconds", &Limits::longestDelaySeconds},
};

}  // namespace

Versions BuiltInVersions() { return {kAppVersion, {std::begin(kModuleVersions), std::end(kModuleVersions)}}; }

std::chrono::sys_seconds SystemTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

void SecureRandom(std::span<std::uint8_t> bytes) { randombytes_buf(bytes.data(), bytes.size()); }

// The member is written only after the whole value has been read, so a refused setting leaves the
// limit as it was. "12x" stops early, "-1" has a sign that an unsigned number does not take, and
// an empty or overflowing value reports an error.
bool Limits::Set(std::string_view name, std::string_view value) {
    for (const auto& [known, member] : kNamedLimits) {
        if (name != known) continue;
        std::size_t number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size()) return false;
        this->*member = number;
        return true;
    }
    return false;
}

}  // namespace wk::host
