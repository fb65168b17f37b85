// How a host is set up: where it stores, which build it announces, and its clock and chance.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>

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

struct Options {
    std::filesystem::path dataFolder;  // empty keeps the store in memory
    Versions versions = BuiltInVersions();
    // For the host inside the game: announce `versions` at every start, not only in a new store.
    bool keepVersionsInStep = false;
    // For the host inside the game, whose store the player's save fills again: a damaged one is set aside.
    bool replacesDamagedStore = false;
    Clock clock = SystemTime;
    RandomSource random = SecureRandom;
    bool cheapHashing = false;  // for tests only
};

}  // namespace wk::host
