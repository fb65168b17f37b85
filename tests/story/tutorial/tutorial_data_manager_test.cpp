/*
 * Checks how finished tutorial steps are recorded and how the next story step is derived from
 * them. The first test uses the launched game's manager, the second a manager of its own whose
 * list it overwrites for each case.
 */
#include "story/tutorial/tutorial_data_manager.hpp"

#include "support/game_test.hpp"

namespace wk {
namespace {

using TutorialProgress = GameTest;

TEST_F(TutorialProgress, AStepIsRecordedAndAnnouncedOnce) {
    Launch();
    auto& tutorials = *TutorialDataManager::Instance;
    std::vector<std::string> announced;
    TutorialDataManager::AfterDoneTut.Add(&tutorials, [&](const std::string& name) { announced.push_back(name); });

    tutorials.AddDoneTut(TutorialData::introHouse);
    tutorials.AddDoneTut(TutorialData::introHouse);

    EXPECT_THAT(tutorials.data.listDoneTut, testing::ElementsAre("Intro_House"));
    EXPECT_EQ(announced, tutorials.data.listDoneTut);
    EXPECT_FALSE(tutorials.CheckTut("intro_house"));
}

TEST_F(TutorialProgress, TheStoryGoesOnFromTheLastStepDone) {
    TutorialDataManager tutorials;
    // Position in the story counts, not order in the list: Build_Main_Building is recorded after
    // First_Battle, yet First_Steal comes next.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"Intro_House"}, "Build_Main_Building"},
        {{"First_Battle", "Build_Main_Building"}, "First_Steal"},
        {{"Intro_Ssr_Tech_Card"}, "Rescue_Dialogue"},
        {{"Intro_PvP"}, ""},
    };
    for (const auto& [done, next] : cases) {
        tutorials.data.listDoneTut = done;
        EXPECT_EQ(tutorials.LastStoryNotDoneYet(), next);
    }
}

}  // namespace
}  // namespace wk
