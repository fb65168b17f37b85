// The game's scenes.
#pragma once

#include "engine/serial/describe.hpp"

namespace wk {

// MainMenu is the city.
WK_ENUM(SceneName, FirstScene, LoadScene, LoginScene, MainMenu, BattleField, WorldMap, OtherUserMap, ZombieHunt,
        BeautyScene, HeroRescue)

}  // namespace wk
