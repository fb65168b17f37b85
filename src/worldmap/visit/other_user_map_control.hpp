// The visited city's data: whose it is, and what their record says of it.
#pragma once

#include "engine/core/component.hpp"
#include "worldmap/data/player_data.hpp"

namespace wk {

class OtherUserMapControl : public Singleton<OtherUserMapControl> {
public:
    // The visited player's map and profile are known.
    static inline Event<> OnMapDataReady;

    ViewedPlayerData playerData;
    bool isMapDataReady = false;

private:
    void OnStart() override;
    Task LoadIE();
};

}  // namespace wk
