// The whole game, less its window and its loop: what the program, the pilot and the tests all run.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "services/services.hpp"

namespace wk {

class Game {
public:
    // The packs lie beside the executable.
    static std::unique_ptr<Resources> OpenPacks(std::string& error, Resources::Options options = {});
    // Where the host that runs inside the game keeps its store.
    static std::filesystem::path OwnHostFolder();
    // Binds the services to the open Device: its folder and its clock.
    static ServiceSettings ServicesOnDevice(ServiceSettings settings);

    // Creates the managers and enters the first scene. The Device and the transport must outlive the game.
    Game(std::unique_ptr<Resources> resources, HttpTransport& transport, ServiceSettings settings);

    void Frame(float seconds = Engine::kFrameSeconds, const Action& draw = {});

private:
    std::unique_ptr<Resources> resources_;
    Services services_;
    Engine engine_;
};

}  // namespace wk
