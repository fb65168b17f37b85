/*
 * Runs the program from its command line to its exit. Parsing either ends the run with a status or
 * leaves filled settings, with which Play opens the packs, the device, the window, the host if one
 * is needed, and the transport. If the packs, device, window or host cannot be had, it returns
 * before a game exists. The locals are destroyed in reverse order, so the game goes before the
 * transport, host, window and device that it was built on.
 */
#include "app/game.hpp"
#include "app/settings.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/window.hpp"
#include "host/server.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

int Play(const Settings& settings) {
    PullSourceManager::isDev = settings.isDev;
    std::string error;
    auto packs = Game::OpenPacks(error);
    if (!packs) return Complain(Settings::kProgram, error);
    const auto device = Device::Open({.dataFolder = settings.dataFolder}, error);
    if (!device) return Complain(Settings::kProgram, error);
    const auto window = Window::Open(Settings::kTitle, settings.windowSize, error);
    if (!window) return Complain(Settings::kProgram, error);

    // Declared outside the branch so that the server lives until Play returns. It stays null when
    // the settings name a host, and that also decides isOwnHost below.
    std::unique_ptr<host::Server> ownHost;
    if (settings.hostUrl.empty()) {
        ownHost = host::Server::Start(
            {.dataFolder = Game::OwnHostFolder(), .keepVersionsInStep = true, .replacesDamagedStore = true});
        if (!ownHost) return EXIT_FAILURE;  // it has said why
    }
    const auto transport = MakeCurlTransport();

    // Reads the device's clock, so the device must be open by now; the seed is set before the
    // game's constructor can draw a number.
    Random::Seed(Device::Clock().Utc().time_since_epoch().count());
    Game game(std::move(packs), *transport,
              {.hostUrl = ownHost ? ownHost->Url() : settings.hostUrl,
               .isOwnHost = ownHost != nullptr,
               .translationUrl = settings.translationUrl,
               .communityUrl = settings.communityUrl,
               .openedFromChannel = settings.notificationChannel});
    AudioMixer::OpenDevice();
    window->Play([&game](float seconds, const Action& draw) { game.Frame(seconds, draw); });
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace wk

int main(int argc, char** argv) {
    wk::Settings settings;
    // Tests whether there is a status, not whether it is nonzero: --help gives 0 and must still
    // end the run.
    if (const auto status = settings.Options().Parse({argv, argv + argc})) return *status;
    return wk::Play(settings);
}
