// How a host is set up: where it stores, which build it announces, its clock and chance, and what one player may hold.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace wk::host {

using Clock = std::function<std::chrono::sys_seconds()>;
using RandomSource = std::function<void(std::span<std::uint8_t>)>;

struct Versions {
    std::string app;
    std::map<std::string, std::string> modules;  // by their key in "Version"
};

// Those of the build this host is part of.
Versions BuiltInVersions();
std::chrono::sys_seconds SystemTime();
void SecureRandom(std::span<std::uint8_t> bytes);

// What one session, account or address may hold or do. Each is a setting of `wallkeep-host --limit NAME=N`.
struct Limits {
    std::size_t streamsPerSession = 16;
    std::size_t streamsPerAccount = 32;  // over all its sessions
    std::size_t streams = 20'000;
    std::size_t bufferedBytesPerStream = std::size_t{4} << 20;
    std::size_t bufferedBytesPerSession = std::size_t{8} << 20;
    std::size_t bufferedBytes = std::size_t{256} << 20;
    std::size_t guestsPerMinute = 10;
    std::size_t guestsPerDay = 100;
    std::size_t namesPerAccount = 2;
    std::size_t roomsPerMinute = 10;
    std::size_t roomsPerAccount = 20;
    std::size_t signInTriesPerMinute = 30;  // from one address
    std::size_t failuresBeforeDelay = 3;    // at one identity from one address; then the wait doubles each time
    std::size_t longestDelaySeconds = 900;

    // False for an unknown name or a value that is not a whole number.
    bool Set(std::string_view name, std::string_view value);
};

struct Options {
    std::filesystem::path dataFolder;  // empty keeps the store in memory
    // A "postgresql://" connection string, in place of the data folder; it may hold a password, so it is never shown.
    std::string storeUrl;
    Versions versions = BuiltInVersions();
    // For the host inside the game: announce `versions` at every start, not only in a new store.
    bool keepVersionsInStep = false;
    // For the host inside the game, whose store the player's save fills again: a damaged one is set aside.
    bool replacesDamagedStore = false;
    Clock clock = SystemTime;
    RandomSource random = SecureRandom;
    bool cheapHashing = false;  // for tests only
    Limits limits;
};

}  // namespace wk::host
