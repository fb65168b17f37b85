/*
 * Builds the device from the given options and fills each gap from the real machine. Open settles
 * the options first, then makes the folder, locks it, and only then reads or creates the id, so
 * that one process at a time works on the folder. The finished Device keeps the lock's handle, and
 * with it the folder, for as long as it lives. Links pass a check of their form before they reach
 * the browser function.
 */
#include "engine/platform/device.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <thread>

namespace wk {
namespace {

constexpr const char* kLockFile = "lock";
constexpr const char* kIdFile = "device-id";
constexpr const char* kPreferencesFile = "preferences.json";

struct LanguageName {
    SystemLanguage language;
    std::string_view english;
    std::string_view code;
};
constexpr LanguageName kLanguageNames[] = {{SystemLanguage::English, "English", "en"},
                                           {SystemLanguage::German, "German", "de"},
                                           {SystemLanguage::Russian, "Russian", "ru"},
                                           {SystemLanguage::Turkish, "Turkish", "tr"},
                                           {SystemLanguage::Vietnamese, "Vietnamese", "vi"}};

// An empty XDG_DATA_HOME counts as unset. Without HOME either, the path is relative to the working
// directory.
std::filesystem::path DefaultDataFolder() {
    const char* shared = std::getenv("XDG_DATA_HOME");
    if (shared && *shared) return std::filesystem::path(shared) / "wallkeep";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/wallkeep";
}

// Only the first locale, the user's favourite, is looked at. If it is not in the table the result
// is Other, while English stands in when SDL reports no locale at all.
SystemLanguage PreferredLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? ParseSystemLanguage(locales->language) : SystemLanguage::English;
}

// Four 32-bit numbers, each padded to eight hex digits, so the id is always 32 characters long.
std::string RandomId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

bool OpenInSystemBrowser(std::string url) {
    char opener[] = "xdg-open";
    char* const arguments[] = {opener, url.data(), nullptr};
    pid_t child = 0;
    // The link is passed as one argument with no shell between, so characters such as & and ; keep
    // their plain meaning.
    if (posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) != 0) return false;
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // True means that the opener was started, not that a page was shown: its exit status is
    // dropped.
    return true;
}

}  // namespace

SystemLanguage ParseSystemLanguage(std::string_view name) {
    // "de_AT.UTF-8" is cut at the underscore to "de". A name with none of these marks stays whole,
    // as find_first_of then gives npos. Case counts, so "DE" ends as Other.
    name = name.substr(0, name.find_first_of("_-.@"));
    for (const auto& [language, english, code] : kLanguageNames)
        if (name == english || name == code) return language;
    return SystemLanguage::Other;
}

std::unique_ptr<Device> Device::Open(Options options, std::string& error) {
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    if (!options.language) options.language = PreferredLanguage();
    if (!options.browser) options.browser = OpenInSystemBrowser;

    // A reference into options, so it must not be used once options has been moved from.
    const std::filesystem::path& folder = options.dataFolder;
    const auto unwritable = [&](std::string_view reason) {
        error = fmt::format("cannot write to the data folder {}: {}", folder.string(), reason);
        return nullptr;
    };
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) return unwritable(failure.message());
    if (access(folder.c_str(), W_OK) != 0) return unwritable(std::strerror(errno));

    // The kernel drops the lock with the process, so a crash leaves nothing to clean up.
    FileHandle lock(open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!lock) return unwritable(std::strerror(errno));
    // LOCK_NB makes a second process fail at once instead of waiting for the first to end.
    // EWOULDBLOCK alone means that the lock is taken; other errors are reported as an unwritable
    // folder.
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return unwritable(std::strerror(errno));
        error = fmt::format("the game is already running on the data folder {}", folder.string());
        return nullptr;
    }

    // A missing, unreadable or empty id file all lead to a new id.
    std::string id = ReadFile(folder / kIdFile).value_or("");
    if (id.empty()) {
        id = options.newId.empty() ? RandomId() : options.newId;
        if (!WriteFileAtomically(folder / kIdFile, id)) return unwritable("the device id was not stored");
    }
    return std::unique_ptr<Device>(new Device(std::move(options), std::move(lock), std::move(id)));
}

// The preferences path comes from options_, because the parameter has been moved from by then.
// This relies on options_ being declared before preferences_.
Device::Device(Options options, FileHandle lock, std::string id)
    : options_(std::move(options)), lock_(std::move(lock)), id_(std::move(id)),
      preferences_(options_.dataFolder / kPreferencesFile) {}

std::string Device::AppVersion() { return WALLKEEP_VERSION; }

bool Device::IsWebLink(std::string_view url) {
    // The unsigned parameter matters: as signed chars, the bytes of UTF-8 letters would be
    // negative and count as control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == '\x7f'; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

bool Device::OpenUrl(std::string_view url) { return IsWebLink(url) && Current().options_.browser(std::string(url)); }

}  // namespace wk
