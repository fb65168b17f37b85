/*
 * Claims main missions and a whole chapter through Check and Execute, reading the result from the
 * record, the diamonds and the told actions. SetUp replaces the first chapter's targets and
 * rewards with fixed ones and leaves just the last mission undone. A mission's diamonds arrive
 * when its cards are taken, while the chapter's arrive with time alone.
 */
#include "missions/main/claim_main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "support/game_test.hpp"
#include "support/reward_tables.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

using test::Diamonds;

// The first chapter, whose missions each want one of their action and pay 5 diamonds; the chapter pays 40. All but
// the last are done.
class ClaimMainMissionTest : public GameTest {
protected:
    void SetUp() override {
        Boot(R"({"userAssetData": {"level": 40, "listCurrency": {"1": 0}},
                 "tutorialData": {"listDoneTut": ["Language_Region", "Build_Main_Building", "Build_Barrack",
                     "Build_First_Factory", "Upgrade_Factory", "Build_Second_Factory"]},
                 "mainMissionData": {"currentMainMissionChapter": 0}})");
        MainMissionChapterStats& chapter = PullSourceManager::commonData.mainMissionChapterStats[0];
        // Assigns a whole new value, so other fields of the booted mission do not linger beside
        // the target of 1 and the 5 diamonds.
        for (auto& mission : chapter.elementStats) mission = {.mileStones = 1, .rewards = {test::DiamondPackage(5)}};
        chapter.completeMissionRewards = {test::DiamondPackage(40)};
        Record().currentMainMissionValue = {1, 1, 1, 1, 1, 1, 1, 0};
    }

    static MainMissionData& Record() { return MissionDataManager::Instance->mainData; }
    // Needed before diamonds from a mission are counted, as they are hidden behind the card panel
    // until then. The wait lets them reach the purse.
    void TakeCards() {
        GetCardPanel::Instance->TakeAllCards();
        RunSeconds(3);
    }

    test::Told told;
};

TEST_F(ClaimMainMissionTest, AClaimedMissionRevealsItsCards) {
    ASSERT_FALSE(Check(ClaimMainMission{2}));
    Execute(ClaimMainMission{2});
    EXPECT_TRUE(Record().isGetMainMissionReward[2]);
    EXPECT_TRUE(GetCardPanel::Instance->IsShowing());
    TakeCards();
    EXPECT_EQ(Diamonds(), 5);
    ASSERT_EQ(told.actions.size(), 1u);
    EXPECT_EQ(told.actions[0].kind, PlayerActionKind::claimMainMission);
    EXPECT_EQ(told.actions[0].detail, 2);
}

TEST_F(ClaimMainMissionTest, TheChapterPaysOnceEveryMissionIsClaimedAndOpensTheNext) {
    // The last mission still has progress 0, so this also shows that the chapter goes by the
    // claimed flags and not by the progress.
    Record().isGetMainMissionReward.fill(true);
    ASSERT_FALSE(Check(ClaimChapter{}));
    Execute(ClaimChapter{});
    RunSeconds(3);
    EXPECT_EQ(Diamonds(), 40);
    EXPECT_EQ(Record().currentMainMissionChapter, 1);
    // The record and the loaded chapter object are separate, and both have to move on to chapter
    // 1.
    EXPECT_EQ(MissionDataManager::currentMainMissionChapter->IdChapter(), 1);
    EXPECT_FALSE(Record().isGetMainMissionReward[0]);
    ASSERT_FALSE(told.actions.empty());
    EXPECT_EQ(told.actions.back().kind, PlayerActionKind::claimChapter);
    // Names the chapter that was paid, 0, although the record already stands at 1. The last action
    // is taken because others may come before it.
    EXPECT_EQ(told.actions.back().detail, 0);
}

TEST_F(ClaimMainMissionTest, RefusesAndChangesNothing) {
    Record().isGetMainMissionReward[1] = true;
    // Mission 7 has not reached its target, mission 1 is already claimed, and -1 and 8 lie outside
    // the eight missions, 0 to 7.
    const struct {
        int order;
        Refusal::Kind refusal;
    } cases[] = {{7, Refusal::locked}, {1, Refusal::maxed}, {-1, Refusal::locked}, {8, Refusal::locked}};
    for (const auto [order, refusal] : cases) {
        EXPECT_EQ(Check(ClaimMainMission{order}).kind, refusal) << order;
        Execute(ClaimMainMission{order});
    }
    EXPECT_EQ(Check(ClaimChapter{}).kind, Refusal::locked);
    Execute(ClaimChapter{});
    RunSeconds(3);
    EXPECT_FALSE(GetCardPanel::Instance->IsShowing());
    EXPECT_FALSE(Record().isGetMainMissionReward[7]);
    EXPECT_EQ(Record().currentMainMissionChapter, 0);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(told.actions.empty());
}

}  // namespace
}  // namespace wk
