/*
 * Drives the mission counters through the static hooks that the game calls and checks the saved
 * counts, the announcements and the chapter rewards. The hooks count into mainData of the one
 * MissionDataManager and consult the static currentMainMissionChapter, so a test that changes the
 * chapter number has to call GetMissionChapter before the next hook. Progress runs from a hook to
 * a count, then to an announcement when the target is reached, and finally to a chapter reward
 * that opens the next chapter.
 */
#include "missions/progress/mission_data_manager.hpp"

#include <climits>

#include "foundation/app/game_controller.hpp"
#include "foundation/text/language_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using Missions = MissionDataManager;
using testing::ElementsAre;

class MissionCounters : public GameTest {
protected:
    static MainMissionData& Data() { return Missions::Instance->mainData; }

    // Replacing the whole struct puts the other fields back to their defaults, so counts from the
    // previous chapter cannot leak in. GetMissionChapter then brings the static chapter in line
    // with the new number.
    static void OpenChapter(int chapter) {
        Data() = {.currentMainMissionChapter = chapter};
        Missions::Instance->GetMissionChapter();
    }
};

TEST_F(MissionCounters, EveryMissionOfEveryChapterHasWordsAndAnActionThatAdvancesIt) {
    Boot();
    for (int chapter = 0; chapter < MainMissionChapterBase::kChapterCount; ++chapter) {
        OpenChapter(chapter);
        for (const auto hook : {Missions::WinSlotMachine, Missions::HuntZombie, Missions::DateBeauty, Missions::Rescue,
                                Missions::GovernmentQuestion, Missions::StealSource})
            hook();
        for (const auto hook : {Missions::BuyFactory, Missions::ExploitedDiamond, Missions::SpinFreeTreasure,
                                Missions::UpgradeSolider, Missions::UpgradeHeavyTank, Missions::GiftBeauty})
            hook(1);
        // The kill mission counts one particular level, so a range of levels is offered and a
        // single one may match.
        for (int level = 0; level < 60; ++level) Missions::KillZombie(level);
        for (int i = 0; i < 4; ++i) {
            Missions::UpgradeFactoryDetail(i, 1);
            Missions::UpgradeFactoryTier(i, 1);
        }
        for (int i = 0; i < kEnumCount<BuildingType>; ++i) {
            Missions::BuildTowerMission(BuildingType{i});
            Missions::UpgradeConstruction(BuildingType{i});
        }
        for (int i = 0; i < kEnumCount<ResourceHouseType>; ++i) {
            Missions::BuyResource(ResourceHouseType{i}, 1);
            Missions::UpgradeConstruction(ResourceHouseType{i});
        }
        // Exactly 1 matters on both sides: 0 means that no hook reaches the mission, and 2 that
        // two of the calls above count for it.
        EXPECT_THAT(Data().currentMainMissionValue, testing::Each(1)) << "chapter " << chapter;
        for (int order = 0; order < MainMissionData::kMissionCount; ++order)
            EXPECT_TRUE(LanguageManager::GetWord(Missions::currentMainMissionChapter->DesText(order)));
    }
}

TEST_F(MissionCounters, AMissionIsAnnouncedOnceAndKeepsCounting) {
    // Mission 1 starts with its target already met, so the Rescue below raises it to 2 without an
    // announcement.
    Boot(R"({"mainMissionData": {"currentMainMissionValue": {"1": 1}}})");
    std::vector<int> done;
    Missions::OnSingleMainMissionDone.Add(&*Missions::Instance, [&](int order) { done.push_back(order); });

    Missions::Rescue();  // was at its target when the game started
    Missions::KillZombie(1);
    RunSeconds(4);
    EXPECT_FALSE(Sees("\"Mission complete!\nDefeat the level 2 zombies (1/1)\""))
        << "the opening story is not interrupted";

    TutorialDataManager::Instance->AddDoneTut(TutorialData::upgradeFactory);
    // The count goes 4, 7, 8 against a target of 5. It is announced on the second call, hence the
    // text (7/5), and the third call adds to the count without a second announcement.
    for (const int levels : {4, 3, 1}) Missions::UpgradeFactoryDetail(2, levels);
    EXPECT_TRUE(Play("until \"Mission complete!\\nUpgrade gold output ×5 (7/5)\""));
    EXPECT_THAT(done, ElementsAre(3, 6));
    EXPECT_THAT(Data().currentMainMissionValue, ElementsAre(0, 2, 0, 1, 0, 0, 8, 0));

    // Adding INT_MAX to the 8 already counted exceeds an int; a count that wrapped to a negative
    // number would make the mission undone again.
    Missions::UpgradeFactoryDetail(2, INT_MAX);
    EXPECT_TRUE(Missions::currentMainMissionChapter->IsDoneMission(6));
}

TEST_F(MissionCounters, AChapterRewardThatWasNotTakenIsStillDueAtTheNextStart) {
    // Eight mission rewards are taken while the chapter is still 0, the state left when the game
    // closes before the chapter reward is claimed.
    Boot(R"({"mainMissionData": {"isGetMainMissionReward": [true, true, true, true, true, true, true, true]}})");
    EXPECT_EQ(Data().currentMainMissionChapter, 0);
    EXPECT_TRUE(Missions::Instance->IsChapterRewardDue());
    EXPECT_FALSE(Missions::GetDoneChapterRewards().empty());

    Missions::Instance->DoneMainMission();
    Missions::Instance->GetMissionChapter();
    EXPECT_EQ(Missions::currentMainMissionChapter->IdChapter(), 1);
    EXPECT_FALSE(Missions::Instance->IsChapterRewardDue());
}

TEST_F(MissionCounters, NothingCountsOutsideTheChaptersOrAfterAReset) {
    Boot();
    // These numbers have no chapter, so the chapter pointer becomes null and both the hook and
    // GetInforRewards have to cope with that.
    for (const int chapter : {-1, 19, INT_MAX}) {
        OpenChapter(chapter);
        Missions::Rescue();
        EXPECT_FALSE(Missions::currentMainMissionChapter);
        EXPECT_TRUE(Missions::GetInforRewards(0).empty());
        EXPECT_THAT(Data().currentMainMissionValue, testing::Each(0));
    }
    // A valid chapter is opened first, so that the reset has a live one to drop; otherwise Rescue
    // would still count into the fresh data.
    OpenChapter(1);
    GameController::ResetLocalDataAndState();
    Missions::Rescue();
    EXPECT_THAT(Data().currentMainMissionValue, testing::Each(0));
}

}  // namespace
}  // namespace wk
