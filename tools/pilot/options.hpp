// How a run of the pilot is set up.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/command_line.hpp"
#include "engine/platform/device.hpp"
#include "engine/serial/json.hpp"

namespace wk::pilot {

struct Options {
    static constexpr const char* kProgram = "wallkeep-pilot";

    // Reads into this object, which must outlive it.
    CommandLine Table();

    std::filesystem::path script;
    std::filesystem::path dataFolder;
    std::filesystem::path outFolder = ".";
    std::uint64_t seed = 1;
    std::chrono::sys_seconds time = std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + std::chrono::hours(10);
    std::optional<Json> record;  // a patch over a new player's
    std::string hostUrl;
    // The own host serves on threads of its own, over the network, as in the game; otherwise it answers in place.
    bool isHostOnItsThreads = false;
    std::string language;             // English when empty
    std::string notificationChannel;  // opens the first launch
    PixelSize size;
    std::string galleryPage;
    bool hasStory = true;
    bool hasGreeting = false;  // the events dialog on entering the city
    bool hasWindow = false;
    // Each pack of art opens on this frame after it is asked for: a long wait shows what a slow device shows.
    int framesToOpenPack = 2;
};

}  // namespace wk::pilot
