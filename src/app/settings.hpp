// What a run of the game is told on its command line.
#pragma once

#include <filesystem>
#include <string>

#include "app/command_line.hpp"

namespace wk {

struct Settings {
    static constexpr const char* kProgram = "wallkeep";
    static constexpr const char* kTitle = "Wallkeep";

    // Reads into this object, which must outlive it.
    CommandLine Options();

    std::filesystem::path dataFolder;  // empty for the user's own
    std::string hostUrl;               // empty for the host inside the game
    std::string translationUrl;
    std::string communityUrl;
    std::string notificationChannel;
    PixelSize windowSize;
    bool isDev = false;
};

}  // namespace wk
