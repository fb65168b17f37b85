/*
 * Plays the main missions in a booted city: the list with its covered rows, the banner that shows
 * one mission, the reward cards, the end of a chapter and the go-to that points at a target. Visit
 * builds the town from a few fields, the Tap helpers act as the player, and calls to
 * MissionDataManager stand for progress made elsewhere. A change to the chapter in the record
 * takes effect after GetMissionChapter, which loads the matching chapter object.
 */
#include "missions/main/main_mission.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "city/assets/user_asset_manager.hpp"
#include "city/mine/upgrade_factory_dialog.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "missions/chapters/main_mission_content.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/views/mission_dialog.hpp"
#include "story/guide/guide_manager.hpp"
#include "support/game_test.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/widgets/text_run_hozirontal.hpp"

namespace wk {
namespace {

constexpr char kSevenClaimed[] = "true, true, true, true, true, true, true, false";
// Beyond the target of any mission used with it, so a test need not know the real targets.
constexpr char kAllReached[] = "999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999";

class MainMissions : public GameTest {
protected:
    // values and claimed are the insides of JSON arrays with one entry for each of the eight
    // missions. Every factory gets the same tier.
    struct Town {
        int chapter = 0;
        std::string_view values = "0, 0, 0, 0, 0, 0, 0, 0";
        std::string_view claimed = "false, false, false, false, false, false, false, false";
        int factories = 2;
        int tier = 0;
    };

    void Visit(const Town& town) {
        // With no factories the vector is empty and the join gives an empty JSON list, which is
        // how the bare town is made.
        const std::vector mine(town.factories, fmt::format(R"({{"tier": {}, "upgradedNumber": [0, 0, 0, 0],
            "productInContainer": [0, 0], "currentCapacity": 0}})",
                                                           town.tier));
        Boot(fmt::format(R"({{
            "userAssetData": {{"level": 40}},
            "tutorialData": {{"listDoneTut": ["Language_Region", "Build_Main_Building", "Build_Barrack",
                "Build_First_Factory", "Upgrade_Factory", "Build_Second_Factory"]}},
            "mainMissionData": {{"currentMainMissionChapter": {}, "currentMainMissionValue": [{}],
                "isGetMainMissionReward": [{}]}},
            "goldMineData": {{"listGoldFactory": [{}]}}}})",
                         town.chapter, town.values, town.claimed, fmt::join(mine, ",")));
        RunSeconds(2);
    }

    void TapAndWait(std::string_view target) {
        ASSERT_TRUE(Tap(target));
        RunSeconds(0.6);
    }
    // The panel is tapped at a fixed point of the screen, after a wait for the card to be
    // revealed.
    void TakeCard() { ASSERT_TRUE(Play("wait 2\ntap 621 1104\nwait 0.1")); }
    void TakeCards() {
        // The limit of 12 ends the loop if the panel never closes, so a fault shows up in the
        // checks that follow and not as a hang.
        for (int i = 0; i < 12 && GetCardPanel::Instance->IsShowing(); ++i) TakeCard();
        RunSeconds(0.6);
    }

    static MainMissionData& Record() { return MissionDataManager::Instance->mainData; }
    static int Dots() { return Dialog::MissionDialogI->notifControl.Find(MissionDialog::missionNote)->CurrentValue(); }
    // Reads the key and not the translated text, so the comparison does not depend on the
    // language.
    static const std::string& BannerWord() { return UIMainMenuControl::Instance->quickMissionText->textRun[0]->key; }
};

TEST_F(MainMissions, EarlyChaptersUncoverTheirRowsInOrder) {
    // Mission 0 is done and uncovers row 1; mission 1 is not, so row 2 stays covered even though
    // its own target is reached.
    Visit({.chapter = 3, .values = "99, 0, 99, 0, 0, 0, 0, 0"});
    TapAndWait("missionBtn");
    EXPECT_FALSE(Sees("row1/blockPanel"));
    EXPECT_TRUE(Sees("row2/blockPanel"));
    EXPECT_EQ(Dots(), 1) << "a covered row lights no dot";

    // Completes mission 1. That uncovers row 2, which was already done and so uncovers row 3 as
    // well, and the dots become 3, for missions 0, 1 and 2.
    MissionDataManager::UpgradeFactoryDetail(0, 99);
    EXPECT_FALSE(Sees("row3/blockPanel"));
    EXPECT_TRUE(Sees("row4/blockPanel"));
    EXPECT_EQ(Dots(), 3);
}

TEST_F(MainMissions, TheSixthChapterOpensTheOtherTabs) {
    Visit({.chapter = 5, .values = kAllReached, .claimed = kSevenClaimed});
    TapAndWait("missionBtn");
    // The other tabs are still locked in chapter 5, so this tap must leave the list of main
    // missions where it is.
    TapAndWait("tabBtns/tab1");
    TapAndWait("row7/card/activeBtn");  // the tab stayed, and the list opened on its second half
    TapAndWait("CardPackageViewDialog/footer/buttons/normalBtn");
    TakeCards();
    TapAndWait("CompleteMainMissionDialog/footer/claimBtn");
    TakeCards();
    ASSERT_EQ(Record().currentMainMissionChapter, 6);

    TapAndWait("missionBtn");
    EXPECT_FALSE(Sees("row4/blockPanel"));
    // The same tap now changes the tab, and the rows of the list are gone.
    TapAndWait("tabBtns/tab1");
    EXPECT_FALSE(Sees("row0/card/activeBtn"));
}

TEST_F(MainMissions, AChapterIsPaidInOneStepWithItsEnd) {
    // All missions are claimed but the chapter has not moved on, the state of a game left just
    // before the chapter was paid.
    Visit({.values = kAllReached, .claimed = "true, true, true, true, true, true, true, true"});
    std::vector<int> finished;
    MainMission::OnGetRewardDoneChapter.Add(&*MainMission::Instance, [&](int chapter) { finished.push_back(chapter); });
    // A copy, so that it keeps the amounts from before the reward.
    const auto purse = UserAssetManager::Instance->data.listCurrency;

    // No claim button is tapped; going back is enough to bring up the chapter's cards.
    ASSERT_TRUE(Play("back\nwait 1"));
    TakeCard();
    RunSeconds(4);
    ASSERT_TRUE(GetCardPanel::Instance->IsShowing());
    EXPECT_EQ(UserAssetManager::Instance->data.listCurrency, purse) << "a save now would pay this card twice";

    // With the last card taken, the reward and the end of the chapter come together, and the end
    // is raised once, for chapter 0.
    TakeCards();
    RunSeconds(4);
    EXPECT_NE(UserAssetManager::Instance->data.listCurrency, purse);
    EXPECT_THAT(finished, testing::ElementsAre(0));
}

TEST_F(MainMissions, TheBannerPutsAWaitingRewardFirst) {
    Visit({.chapter = 6});
    EXPECT_EQ(BannerWord(), "upgrade factory 2");
    // Completes the last mission, and the banner leaves the unfinished one it showed for the
    // reward that waits.
    MissionDataManager::GiftBeauty(999);
    EXPECT_EQ(BannerWord(), "gift beauty");

    TapAndWait("quickMissionBtn");
    // This one takes over the banner, but not the open view.
    MissionDataManager::UpgradeFactoryDetail(0, 999);
    TapAndWait("CardPackageViewDialog/footer/buttons/normalBtn");
    TakeCards();
    // The claim goes to mission 7, for which the view was opened, and not to the mission that took
    // over the banner meanwhile.
    EXPECT_THAT(Record().isGetMainMissionReward, testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 1));
    EXPECT_EQ(BannerWord(), "upgrade factory 0");
}

TEST_F(MainMissions, TheBannerRestsBetweenChaptersAndLeavesAfterTheLast) {
    Visit({.chapter = 18, .values = kAllReached, .claimed = kSevenClaimed});
    TapAndWait("quickMissionBtn");
    TapAndWait("CardPackageViewDialog/footer/buttons/normalBtn");
    TakeCards();
    // All missions are claimed now but the chapter is not, so there is nothing to open: even a
    // direct click must not show the last package again.
    UIMainMenuControl::Instance->quickMissionBtn->Click();
    RunSeconds(0.6);
    EXPECT_FALSE(Sees("CardPackageViewDialog"));

    TapAndWait("CompleteMainMissionDialog/footer/claimBtn");
    TakeCards();
    EXPECT_FALSE(Sees("quickMissionBg"));
    TapAndWait("missionBtn");
    // Chapter 18 is the last, so paying it leaves no mission to show; the banner is hidden and the
    // list says so.
    EXPECT_TRUE(Sees("noMissionText"));
}

TEST_F(MainMissions, TheBannerShrinksALongMissionToBeReadWhole) {
    Visit({.chapter = 18});
    const TextRunHozirontal& line = *UIMainMenuControl::Instance->quickMissionText;
    // The line stands still when its second run is inactive and the first fits the width less the
    // gap between runs. It is worked out afresh on each call, as the text changes below.
    const auto standsStill = [&line] {
        const Text& text = *line.textRun[0]->text;
        const float room = line.node().Size().x - ToFloat(line.distanceBwRunText);
        return !line.textRun[1]->IsActive() && text.PreferredWidth() < room;
    };
    ASSERT_EQ(BannerWord(), "buy resource in house");
    const float shrunk = line.textRun[0]->text->size;
    EXPECT_TRUE(standsStill());
    LanguageManager::Instance->LoadLanguage("Russian");
    RunFrames(2);
    EXPECT_TRUE(standsStill()) << "in the longer language too";

    // Swaps the chapter in the running city, so the same text object has to grow back from its
    // shrunken size.
    Record().currentMainMissionChapter = 0;
    MissionDataManager::Instance->GetMissionChapter();
    RunFrames(2);
    EXPECT_GT(line.textRun[0]->text->size, shrunk) << "a short one has its full size back";
    EXPECT_TRUE(standsStill());
}

TEST_F(MainMissions, AFullMineCompletesWhatItHasOutgrownAndIsNotPointedAt) {
    // With 58 factories of tier 3 the mine has nothing left to build or raise in tier, so mission
    // 0 counts as done with no progress recorded. Mission 2 still asks for something the mine can
    // do.
    Visit({.chapter = 8, .factories = 58, .tier = 3});
    EXPECT_TRUE(MissionDataManager::currentMainMissionChapter->IsDoneMission(0));
    EXPECT_FALSE(MissionDataManager::currentMainMissionChapter->IsDoneMission(2));

    // Clears what chapter 8 recorded, so that mission 7 of chapter 18 is completed by the state of
    // the mine alone.
    Record().SetupDefault();
    Record().currentMainMissionChapter = 18;
    MissionDataManager::Instance->GetMissionChapter();
    EXPECT_TRUE(MissionDataManager::currentMainMissionChapter->IsDoneMission(7));

    // These three would point at things a full mine no longer offers, so the guide must end up
    // with no target.
    MainMissionContent::UpgradeAnyTierGuide();
    MainMissionContent::GoTo("buildFactory");
    MainMissionContent::GoTo("upgradeFactoryIndex-10");
    EXPECT_EQ(GuideManager::Instance->CurrentTarget(), nullptr);
}

TEST_F(MainMissions, TheTierGoToFollowsThePlayerIntoItsDialog) {
    // Mission 7 is the one a full mine completes; with two factories of tier 0 it still has
    // somewhere to lead.
    Visit({.chapter = 18});
    MainMission::GoToMission(7);
    RunSeconds(1);
    TapAndWait("focusBtn");
    TapAndWait("focusBtn");
    EXPECT_TRUE(Sees("focusBtn"));
    // After two taps the pointer has moved from the city into the dialog and rests on its improve
    // button.
    EXPECT_EQ(GuideManager::Instance->CurrentTarget(), &Dialog::UpgradeFactoryDialogI->improveBtn->node());
}

// Also looks up every title and description, since a missing word fails the test.
TEST_F(MainMissions, EveryGoToIsSafeInABareTown) {
    // Without factories many go-tos have nothing to point at. No target is fine, but one that is
    // hidden would leave the player with a pointer to nothing.
    Visit({.factories = 0});
    for (int chapter = 0; chapter < MainMissionChapterBase::kChapterCount; ++chapter) {
        Record().currentMainMissionChapter = chapter;
        MissionDataManager::Instance->GetMissionChapter();
        for (int order = 0; order < MainMissionData::kMissionCount; ++order) {
            MainMission::GoToMission(order);
            RunFrames(1);
            const Node* target = GuideManager::Instance->CurrentTarget();
            EXPECT_TRUE(!target || target->IsActiveInHierarchy()) << chapter << ", " << order;
        }
    }
}

// However the city is left, the list must not stay over the next scene: its go-to reaches for the city's buildings.
TEST_F(MainMissions, TheListGoesWithTheCity) {
    Visit({.chapter = 2, .values = "1, 0, 0, 0, 0, 0, 0, 0"});
    TapAndWait("missionBtn");
    // Makes sure that the list is open, or the last check would pass without testing anything.
    ASSERT_TRUE(Sees("row1/card/activeBtn"));
    LoadSceneManager::LoadScene(SceneName::WorldMap, true);
    // Loading takes a varying time, so the wait ends as soon as the new scene is current and fails
    // after 30 seconds.
    ASSERT_TRUE(session->RunFor(30, [] { return LoadSceneManager::CurrentScene() == SceneName::WorldMap; }));
    RunSeconds(2);
    EXPECT_FALSE(Sees("row1/card/activeBtn"));
}

}  // namespace
}  // namespace wk
