// The start panel's quick and practice matches, and the end panel's way back to the three modes.
#pragma once

#include "engine/core/component.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"

namespace wk {

// Added by the arena beside itself.
class ZombieHuntMatchModes : public Singleton<ZombieHuntMatchModes> {
public:
    static constexpr int energyQuickMatch = 10;
    static constexpr int energyPracticeMatch = 5;

    void OnClickQuickMatchBtn();
    void OnClickPracticeMatchBtn();
    // Grants what the end panel shows, then prepares the yard and leaves the start panel up instead of starting a
    // quick match.
    void OnClickOtherModesBtn();

private:
    void OnStart() override;
    // Takes the mode's energy and makes it the match's, or offers the refill.
    bool Pay(GameMode mode);
};

}  // namespace wk
