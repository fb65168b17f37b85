/*
 * Checks the buttons and hints that lie over the city. A test boots at a chosen chapter with
 * chosen tutorial steps done, then reads which buttons are seen, either straight after the start
 * or as rewards arrive during play. The other tests follow the pointing finger as hints compete
 * for it, the tech board when it is tapped in mid-movement, and the chat preview when names and
 * messages contain markup.
 */
#include <fmt/format.h>

#include "chat/connection/photon_chat_manager.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/overlay/bot_main_menu_control.hpp"
#include "city/overlay/tech_board.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/guide/guide_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class OverlayTest : public GameTest {
protected:
    // The steps are a piece of JSON, quoted names parted by commas, set in after two fixed ones.
    // An empty string would leave a trailing comma in the list. Doubled braces are how fmt writes
    // a single one.
    void BootAt(int chapter, std::string_view steps) {
        Boot(fmt::format(R"({{"mainMissionData": {{"currentMainMissionChapter": {}}},
                             "tutorialData": {{"listDoneTut": ["Language_Region", "Build_First_Factory", {}]}}}})",
                         chapter, steps));
        RunSeconds(1);
    }

    // Names come out in the order of this list, not in the order of unlocking, so the expected
    // strings must follow it too.
    std::string Shown() const {
        std::string shown;
        for (const char* name :
             {"heroRescue", "beauty", "giftStore", "tank", "researchTech", "autoCollect", "benefits", "govQues",
              "huntZombie", "slotMachine", "openInforTechBoard", "constructions", "events", "radar"})
            if (Sees(std::string(name) + "Btn")) shown += std::string(shown.empty() ? "" : " ") + name;
        return shown;
    }
};

TEST_F(OverlayTest, ChapterRewardsAndTheBarUnlockButtonsDuringPlay) {
    BootAt(0, R"("Build_Second_Factory")");
    EXPECT_EQ(Shown(), "");
    // Indexed by the chapter just rewarded. Buttons add up from one reward to the next, and
    // chapters 1 and 3 bring none.
    const std::array afterReward{"heroRescue",
                                 "heroRescue",
                                 "heroRescue openInforTechBoard",
                                 "heroRescue openInforTechBoard",
                                 "heroRescue openInforTechBoard constructions",
                                 "heroRescue openInforTechBoard constructions events radar"};
    for (int order = 0; order < std::ssize(afterReward); ++order) {
        UIMainMenuControl::Instance->OnGetRewardDoneChapter(order);
        RunFrames(1);
        EXPECT_EQ(Shown(), afterReward[order]) << order;
    }
    // This button hangs on a finished building and not on a reward, which is why it is absent from
    // all the strings above.
    BuildingDataManager::Instance->SetBuildingDoneData(BuildingType::Survivor);
    RunFrames(1);
    EXPECT_TRUE(Sees("slotMachineBtn"));
}

TEST_F(OverlayTest, SavedStepsAndTheChapterUnlockButtonsAtTheStart) {
    BootAt(4, R"("Intro_Hero_Rescue", "Build_Tech_Building", "Intro_Gov_Ques")");
    // No reward is handed out here. The buttons have to follow from the saved record alone,
    // including the two that the test above earned through chapters 0 and 2.
    EXPECT_EQ(Shown(), "heroRescue beauty researchTech autoCollect govQues openInforTechBoard");
    EXPECT_FALSE(Sees("BottomBar/bot/missionBtn"));
    EXPECT_FALSE(BotMainMenuControl::Instance->worldMapBtn->IsInteractable());
}

TEST_F(OverlayTest, TheAutoCollectHintGivesWayToATutorialOrAGuideAndHoldsTheMissionHintBack) {
    BootAt(4, R"("Upgrade_Factory", "Build_Tech_Building", "Intro_PvP")");
    UIMainMenuControl& overlay = *UIMainMenuControl::Instance;
    const auto hasFinger = [](Node& node) {
        return NoticeEffectManager::Instance->CheckEffect(NoticeType::focusFingerCV, node);
    };
    Node& missions = BotMainMenuControl::Instance->missionBtn->node();

    // Both hints are asked for at once, and only the one for auto collect may show.
    overlay.SetAutoCollect(false);
    overlay.InitFocusQuickMission(0);
    RunSeconds(1);
    EXPECT_TRUE(hasFinger(*overlay.autoCollectFactory));
    EXPECT_FALSE(hasFinger(missions));

    GuideManager::Instance->StartGuide({overlay.researchTechBtn->node()});
    // Looks once a second instead of once at the end, so a finger that comes back for a while is
    // caught as well.
    for (int second = 0; second < 6; ++second) {
        RunSeconds(1);
        EXPECT_FALSE(hasFinger(*overlay.autoCollectFactory)) << "the guide's finger stands alone";
    }
    GuideManager::Instance->EndGuide();
    // The hint returns with some delay, so the test polls for it instead of expecting it on the
    // next frame.
    EXPECT_TRUE(session->RunFor(5, [&] { return hasFinger(*overlay.autoCollectFactory); }));

    // A pause of the story takes every touch, as a speech does: the finger would point at what cannot be pressed.
    TutorialManager::Instance->SetTut({"pause", {{tut::Wait{4}}}});
    // Three looks fit inside the four seconds of the pause.
    for (int second = 0; second < 3; ++second) {
        RunSeconds(1);
        EXPECT_FALSE(hasFinger(*overlay.autoCollectFactory)) << "behind the story's pause";
    }
    EXPECT_TRUE(session->RunFor(7, [&] { return hasFinger(*overlay.autoCollectFactory); }));

    // With auto collect on, its hint is over, but the mission hint waits a little: not there after
    // 3.5 seconds, there after 4.5.
    overlay.SetAutoCollect(true);
    RunSeconds(3.5);
    EXPECT_FALSE(hasFinger(*overlay.autoCollectFactory));
    EXPECT_FALSE(hasFinger(missions));
    RunSeconds(1);
    EXPECT_TRUE(hasFinger(missions));
}

TEST_F(OverlayTest, ASecondTapSendsTheOpeningBoardBack) {
    BootAt(3, R"("Intro_PvP")");
    Button& handle = *UIMainMenuControl::Instance->inforTechBoard->openInforTechBoardBtn;
    handle.Click();
    RunFrames(3);
    // Three frames after the first click the board is still on its way, so this click must turn it
    // round. The icon is seen only while the board is closed, and the script then opens it once
    // more to show that the handle still works.
    handle.Click();
    EXPECT_TRUE(Play(R"(wait 1
        see iconTechBoard
        tap openInforTechBoardBtn
        wait 1
        not-see iconTechBoard
        tap techRow4)"));
}

TEST_F(OverlayTest, TheChatPreviewShowsOutsideTextLiterally) {
    BootAt(2, R"("Intro_PvP")");
    // An unclosed tag in the name and another in the message: the preview must print their
    // characters as they are and not apply them as styling.
    LocalDataManager::localUserName = "<b>Eve";
    // The host lets a chat sender go only by the name in its record.
    ASSERT_TRUE(Host().Put(PullSourceManager::RecordPath() + "/userName", R"("<b>Eve")"));
    PhotonChatManager::ConnectChat();
    RunSeconds(1);
    PhotonChatManager::SendMessageToPublicChannel(ChatData::kWorldChannel, "<size=200>hi");
    EXPECT_TRUE(Play(R"(until "<b>Eve: <size=200>hi" 5)"));
    // This line is worded by the game itself, yet the sender's name within it must stay literal as
    // well.
    PhotonChatManager::SendInforSlotMachineToPublicChannel(0);
    EXPECT_TRUE(Play(R"(until "<b>Eve: Won at the slot machine!" 5)"));
}

}  // namespace
}  // namespace wk
