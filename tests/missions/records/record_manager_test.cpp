/*
 * Checks how totals turn into record ranks, how the kill rank is stored and announced, and which
 * threshold a progress text shows. The tests share one small threshold table, written over the
 * loaded one after Boot, so the expected ranks can be worked out by hand. Rank -1 means that no
 * threshold is reached yet, and kTopRank is the last rank.
 */
#include "missions/records/record_manager.hpp"

#include "missions/progress/mission_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using R = RecordManager;

class Records : public GameTest {
protected:
    // Every record's thresholds are 10, 20, ... 70 and 2000.
    void SetUp() override {
        Boot();
        // A milestone is a pair of scale and number: {0, 30} stands for 30, while {1, 2} stands
        // for 2 thousands, the 2000 of the top rank.
        for (RecordsStats& row : PullSourceManager::commonData.recordsStats) {
            for (int rank = 0; rank < R::kTopRank; ++rank) row.mileStone[rank] = {0, ToFloat(10 * (rank + 1))};
            row.mileStone[R::kTopRank] = {1, 2};
        }
    }
};

TEST_F(Records, RanksFollowTheThresholds) {
    // The rank is the index of the highest threshold reached: 29 passes 10 and 20 but not 30,
    // which gives rank 1.
    for (const auto [total, rank] : {std::pair{9, -1}, {10, 0}, {29, 1}, {1999, 6}, {2000, 7}}) {
        EXPECT_EQ(R::GetRankCommandRecord(total), rank);
        EXPECT_EQ(R::GetRankResourceRecord(total), rank);
    }
    // Below 50 factories the tier is ignored. From 50 on the count no longer matters and the rank
    // is 4 plus the tier, held at 7, so tier 9 does not run past the table.
    for (const auto [factories, tier, rank] : {std::tuple{49, 3, 3}, {50, 0, 4}, {70, 0, 4}, {50, 1, 5}, {50, 9, 7}})
        EXPECT_EQ(R::GetRankConstructionRecord(factories, tier), rank);
}

TEST_F(Records, TheKillRankNeedsTheDifficultyAndNeverFalls) {
    int rises = 0, updates = 0;
    R::OnChangeRecordRank.Add(&*MissionDataManager::Instance, [&](int) { ++rises; });
    R::OnChangeProgress.Add(&*MissionDataManager::Instance, [&](int) { ++updates; });
    // Thresholds 10 to 40 belong to difficulty 0, 50 and 60 to difficulty 1, and 70 to difficulty
    // 2. Level 5000 on difficulty 0 therefore stops at rank 3, and 69 on difficulty 2 gains
    // nothing.
    for (const auto [level, difficulty, rank] : {std::tuple{9, 0, -1},
                                                 {49, 1, -1},
                                                 {20, 0, 1},
                                                 {5000, 0, 3},
                                                 {69, 2, 3},
                                                 {70, 1, 5},
                                                 {10, 0, 5},
                                                 {2000, 3, 7}}) {
        R::UpdateKillZombieRecord(level, difficulty);
        EXPECT_EQ(MissionDataManager::Instance->recordData.recordRanks[R::kKillZombie], rank) << level;
    }
    // The rank rises to 1, 3, 5 and 7. A jump over two ranks is one event, while progress is
    // reported for each of the eight calls.
    EXPECT_EQ(rises, 4);
    EXPECT_EQ(updates, 8);
    EXPECT_THAT(MissionDataManager::Instance->recordData.rewardState,
                testing::ElementsAre(false, false, false, false, false, false, true));
}

TEST_F(Records, ProgressTextsNameTheNextThreshold) {
    // The first argument is the rank held, and the text shows the threshold of the rank after it.
    // Levels are displayed one higher than stored, so 10 reads Lv.11. Ranks below -1 act like -1,
    // and from the top rank on the text is empty.
    const std::pair<std::string, std::string> cases[] = {
        {R::DisplayProgressCommandRecord(-1), "(Lv.11)"},
        {R::DisplayProgressCommandRecord(-40), "(Lv.11)"},
        {R::DisplayProgressConstructionRecord(0, 12), "(12/20)"},
        {R::DisplayProgressLuckyPersonRecord(6, 1500), "(1500/2000)"},
        {R::DisplayProgressUpgradeTankRecord(6, 1500), "(1.5K/2K)"},
        {R::DisplayProgressResourceRecord(7, 5000), ""},
        {R::DisplayProgressKillZombieRecord(2), "(NormalLv.41)"},
        {R::DisplayProgressKillZombieRecord(3), "(HardLv.51)"},
        {R::DisplayProgressKillZombieRecord(5), "(HellLv.71)"},
        {R::DisplayProgressKillZombieRecord(99), ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace wk
