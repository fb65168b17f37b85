// Loads the six looks of the zombies that roam outside the wall.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"

namespace wk {

struct EnvironmentZombieSprite {
    struct StateSprite {
        std::vector<Sprite> dead;
        std::vector<Sprite> walk;
        std::vector<Sprite> idle;
        std::vector<Sprite> breakWall;
    };

    // Splits a sheet of 72 frames. A sheet that failed to load leaves every set empty.
    static EnvironmentZombieSprite FromSheet(const std::vector<Sprite>& sheet);

    std::array<StateSprite, 2> listSprite;  // facing up the screen, then down; both to the left
};

class ZombieEnvManager : public Singleton<ZombieEnvManager> {
public:
    static constexpr int kLooks = 6;
    static inline bool isLoadSourceDone = false;

    std::array<EnvironmentZombieSprite, kLooks> envirZombieSprite;

private:
    void OnStart() override { Start(LoadIE()); }
    void OnDestroy() override { isLoadSourceDone = false; }
    Task LoadIE();
};

}  // namespace wk
