// What quick and practice matches pay: two cards of the game's packages, and in a quick match a red heart for every
// head shot. The arena pays its own stakes.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "ui/data/item_card_base.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"

namespace wk {

class ZombieHuntQuickMatchControl : public Singleton<ZombieHuntQuickMatchControl> {
public:
    static constexpr int kPackageCards = 2;
    // Packages by mode: a quick match's first cards, a practice match's, then the cards both add.
    static constexpr int kQuickPackage = 62;
    static constexpr int kPracticePackage = 61;
    static constexpr int kCommonPackage = 21;

    // The zombies stop walking for a practice match.
    static inline Event<> OnStartPracticeMatch;

    // The cards a match of this mode pays, raised by the victory buff; empty for the arena.
    static CardList MatchRewards(GameMode mode, int headshots);

    void EndGame(bool isWin);

private:
    void OnCreate() override;
};

}  // namespace wk
