// The machine the game runs on: its data folder, identity, language, clocks and browser. All of it can be injected.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ambient.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/preferences.hpp"

namespace wk {

enum class SystemLanguage { English, German, Russian, Turkish, Vietnamese, Other };

// From an English name ("German") or a locale ("de", "de_AT.UTF-8").
SystemLanguage ParseSystemLanguage(std::string_view name);

class Device : public Ambient<Device> {
public:
    // What is left out comes from the real machine.
    struct Options {
        std::filesystem::path dataFolder;
        std::string newId;  // for a folder that has none yet
        std::optional<SystemLanguage> language;
        const DeviceClock* clock = &DeviceClock::System();  // must outlive the device
        std::function<bool(const std::string& url)> browser;
    };

    // Makes the data folder and locks it. If it is unwritable or in use, gives nothing and one line in `error`.
    static std::unique_ptr<Device> Open(Options options, std::string& error);

    static const std::filesystem::path& DataFolder() { return Current().options_.dataFolder; }
    static const std::string& Id() { return Current().id_; }
    static std::string AppVersion();
    static SystemLanguage Language() { return *Current().options_.language; }

    static const DeviceClock& Clock() { return *Current().options_.clock; }
    // Seconds on the clock that never goes back and keeps counting through pauses and suspension.
    static double Uptime() { return std::chrono::duration<double>(Clock().Uptime()).count(); }
    static std::chrono::local_seconds LocalTime() { return Clock().Local(); }

    // Hands an http or https link to the browser. Links come from the database, so anything else is refused.
    static bool OpenUrl(std::string_view url);
    static bool IsWebLink(std::string_view url);

private:
    Device(Options options, FileHandle lock, std::string id);

    Options options_;
    FileHandle lock_;
    std::string id_;
    Preferences preferences_;
};

}  // namespace wk
