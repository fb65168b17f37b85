/*
 * Puts the game together from resources, services and engine, and advances it one frame at a time.
 * The constructor registers the scenes, then creates the managers, and only then loads the first
 * scene, so that the scene finds both in place.
 */
#include "app/game.hpp"

#include "app/roster.hpp"
#include "engine/platform/device.hpp"
#include "foundation/scenes/scene_name.hpp"

namespace wk {

std::unique_ptr<Resources> Game::OpenPacks(std::string& error, Resources::Options options) {
    return Resources::Open(ExecutablePath().parent_path() / "packs", error, options);
}

std::filesystem::path Game::OwnHostFolder() { return Device::DataFolder() / "host"; }

ServiceSettings Game::ServicesOnDevice(ServiceSettings settings) {
    // Replaces any folder and clock that the caller has set.
    settings.dataFolder = Device::DataFolder();
    // Holds a reference to the device's clock and reads it at each call, so later changes of the
    // time are seen.
    settings.deviceClock = [&clock = Device::Clock()] { return clock.Utc(); };
    return settings;
}

Game::Game(std::unique_ptr<Resources> resources, HttpTransport& transport, ServiceSettings settings)
    : resources_(std::move(resources)), services_(transport, ServicesOnDevice(std::move(settings))) {
    for (SceneDefinition& scene : AllScenes()) Scenes::Register(std::move(scene));
    {
        // Creation hooks wait until this scope closes, which has to happen before the first scene
        // loads.
        const BuildScope together;
        AddManagers(Stage::Kept());
    }
    Scenes::LoadNow(Index(SceneName::FirstScene));
}

void Game::Frame(float seconds, const Action& draw) {
    // A paused game neither polls its services nor draws.
    if (Application::IsPaused()) return;
    services_.Poll();
    engine_.Frame(seconds, draw);
}

}  // namespace wk
