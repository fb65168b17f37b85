/*
 * Checks which missions' go-to the story takes over, by setting the chapter and the list of
 * finished steps in the live managers and then calling StartFromGoTo. Refused cases run first and
 * must leave no tutorial running; the accepted one comes last because it does start one.
 */
#include "story/script/story_control.hpp"

#include "missions/progress/mission_data_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using StoryGoTo = GameTest;

constexpr std::string_view kPlayer = R"({"tutorialData": {"listDoneTut": ["Language_Region", "Intro_Gov_Ques"]},
                                        "buildingData": {"isBuilt": [true, true, true, true, true, true, true]}})";

// A mission's go-to is the story's only in the chapter that the step belongs to, and only until its step is done.
TEST_F(StoryGoTo, TakesOverOnlyTheMissionsWhoseStepIsDue) {
    options.hasStory = true;
    Boot(kPlayer);
    ASSERT_TRUE(StoryControl::Instance);
    std::vector<std::string>& done = TutorialDataManager::Instance->data.listDoneTut;
    // A copy, since done refers to the live list; resetting from it keeps one case's flags from
    // reaching the next.
    const std::vector<std::string> story = done;
    struct Case {
        int chapter, mission;
        std::vector<std::string> alsoDone;
    };
    // Mission 7 of chapter 5 is refused here with Intro_PvP done, and accepted below without it.
    const Case usual[] = {
        {2, 0, {}},
        {2, 2, {}},
        {3, 1, {}},
        {4, 1, {}},
        {4, 7, {}},
        {5, 6, {}},
        {6, 7, {}},
        {2, 1, {"Build_Tech_Building"}},
        {4, 0, {"Build_Benefit_Building"}},
        {5, 7, {"Intro_PvP"}},
    };
    for (const Case& goTo : usual) {
        MissionDataManager::Instance->mainData.currentMainMissionChapter = goTo.chapter;
        done = story;
        done.insert(done.end(), goTo.alsoDone.begin(), goTo.alsoDone.end());
        EXPECT_FALSE(StoryControl::StartFromGoTo(goTo.mission)) << goTo.chapter << "/" << goTo.mission;
        EXPECT_FALSE(TutorialManager::IsRunningTut());
    }

    // The quiz is recorded, but that belongs to another mission.
    MissionDataManager::Instance->mainData.currentMainMissionChapter = 5;
    done = story;
    EXPECT_TRUE(StoryControl::StartFromGoTo(7));
    EXPECT_TRUE(TutorialManager::IsRunningTut(TutorialData::introPvP));
}

}  // namespace
}  // namespace wk
