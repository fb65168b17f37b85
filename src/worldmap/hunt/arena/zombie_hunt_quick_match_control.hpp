// The two cheaper ways into a hunt match, their rewards, and the way back to choosing one after a match.
#pragma once

#include "engine/core/component.hpp"

namespace wk {

// On a node of the hunt scene that stays active.
class ZombieHuntQuickMatchControl : public Singleton<ZombieHuntQuickMatchControl> {
public:
    static constexpr int energyQuickMatch = 10;
    static constexpr int energyPracticeMatch = 5;
    static constexpr float kDrawStep = 0.3f;  // between the faces of the rival being drawn
    static constexpr int kDrawSteps = 6;

    // The zombies stand still for a practice match.
    static inline Event<> OnStartPracticeMatch;

    void OnClickQuickMatchBtn();
    void OnClickPracticeMatchBtn();
    // The rewards of a quick or a practice match; other modes pay their own.
    void EndGame(bool isWin);
    // The end panel's button to the three modes: grants what the panel shows, then prepares the yard and leaves the
    // start panel up instead of starting a quick match.
    void OnClickOtherModesBtn();

    // Draws a rival's face on the rival's side six times, locking the mode buttons, then hides the start panel.
    void RandomCompetitor(Action onDone);

private:
    void OnCreate() override;
    void OnStart() override;

    Task RandomCompetitorIE(Action onDone);

    TaskHandle drawCorou;
};

}  // namespace wk
