// The city's mission banner: the one main mission that deserves the player's next tap.
#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "foundation/text/text_data.hpp"

namespace wk {

class QuickMainMissionControl : public Singleton<QuickMainMissionControl> {
public:
    // Shows the banner and starts the hint on the mission button. Until the opening is over, that is left to the story.
    void OpenQuickMission();

private:
    static constexpr int kNone = -1;

    void OnCreate() override;
    void OnStart() override;
    void OnStartChapter(bool hasChapter);

    void UpdateQuickMission();
    void UpdateQuickMissionText() const;
    static void UpdateQuickMissionChapter();
    static int CurrentQuickMission();
    // What the mission asks, and how far it is.
    static std::array<TextData, 2> QuickMissionDes(int order);

    void OnClickQuickMission();
    void OfferGoTo(int order);

    int currentQuickMission = kNone;  // none once every reward of the chapter is claimed
};

}  // namespace wk
