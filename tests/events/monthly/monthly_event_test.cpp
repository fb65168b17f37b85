/*
 * Puts a known monthly window into the save data and checks what may be claimed, what a claim
 * unlocks and which notes are lit. The claims read that record, while the notes are brought up to
 * date by a panel update or an event change, so a test that alters the data must trigger one of
 * these before it reads a note. Claimed missions open the progress rewards, which ties the two
 * kinds of claim together.
 */
#include "events/monthly/beauty_monthly_event_manager.hpp"
#include "events/monthly/claim_monthly_mission.hpp"
#include "events/monthly/claim_monthly_progress.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "missions/events/event_data_manager.hpp"
#include "support/game_test.hpp"
#include "support/reward_tables.hpp"

namespace wk {
namespace {

// Slots 0 to 2 have reached their targets of 30 and slot 3 has not (6,000); slots 0 and 1 are claimed.
class MonthlyEventTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        RunSeconds(1);
        // Assigning the whole record also resets the members not named here, so no progress reward
        // counts as claimed. The three lists run side by side, one entry for each slot.
        Window() = {.currentMissionOrder = {0, 1, 2, 3, 16},
                    .currentMissionValue = {30, 31, 7000, 5999, 0},
                    .isGetMissionReward = {true, true, false, false, false}};
        BeautyMonthlyEventManager::Instance->UpdatePanel();
    }
    static EventData::BeautyMonthlyData& Window() { return EventDataManager::Instance->data.beautyMonthlyData; }
    // -1 sets a note that does not exist apart from one that is there and at 0.
    static int Note(std::string_view name) {
        const NumberNotification::Note* note = BeautyMonthlyEventManager::Instance->notes->Find(name);
        return note ? note->CurrentValue() : -1;
    }

    test::Told told;
};

TEST_F(MonthlyEventTest, ClaimsFollowTheRecordAndPayOnce) {
    const struct {
        // Slot 5 lies past the five of this window and must be refused like an unfinished mission,
        // not read.
        int slot;
        Refusal::Kind refusal;
    } missions[] = {{0, Refusal::maxed}, {2, Refusal::none}, {3, Refusal::locked}, {5, Refusal::locked}};
    for (const auto& [slot, refusal] : missions) EXPECT_EQ(Check(ClaimMonthlyMission{slot}).kind, refusal) << slot;

    EXPECT_FALSE(Check(ClaimMonthlyProgress{1}));
    EXPECT_EQ(Check(ClaimMonthlyProgress{2}).kind, Refusal::locked) << "opens at three claimed missions";
    // This is the third claimed mission, after slots 0 and 1, so the same progress reward that was
    // locked above opens.
    Execute(ClaimMonthlyMission{2});
    EXPECT_EQ(Check(ClaimMonthlyMission{2}).kind, Refusal::maxed);
    EXPECT_FALSE(Check(ClaimMonthlyProgress{2}));
    EXPECT_EQ(Check(ClaimMonthlyProgress{ClaimMonthlyProgress::kCompanion}).kind, Refusal::locked);

    Execute(ClaimMonthlyProgress{2});
    Execute(ClaimMonthlyProgress{2});
    EXPECT_TRUE(Window().isGetProgressReward[2]);
    ASSERT_EQ(told.actions.size(), 2u) << "the second claim is refused";
    EXPECT_EQ(told.actions[0].kind, PlayerActionKind::claimMonthlyMission);
    EXPECT_EQ(told.actions[0].detail, 2);
    EXPECT_EQ(told.actions[1].kind, PlayerActionKind::claimMonthlyProgress);
    EXPECT_EQ(told.actions[1].detail, 2);

    const CardList companion = MonthlyProgressReward(ClaimMonthlyProgress::kCompanion);
    ASSERT_EQ(companion.size(), 1u);
    EXPECT_EQ(companion[0]->Kind(), CardKind::beauty);
    // On a beauty card the coefficient holds the id of the companion, not an amount.
    EXPECT_EQ(ToInt(companion[0]->coefficientValue), OnlEventsManager::currentBeautyEventId);
}

TEST_F(MonthlyEventTest, ANewWindowLowersTheNotesThatTheLastOneLeft) {
    EXPECT_EQ(Note("progress reward0"), 1);
    EXPECT_EQ(Note("progress reward1"), 1);
    EXPECT_EQ(Note("progress reward2"), 0);
    EXPECT_EQ(Note("beauty event mission2"), 1);
    EXPECT_EQ(Note("beauty event mission3"), 0);

    // The data is renewed first and the change announced second, so the notes are worked out from
    // the new window.
    EventDataManager::Instance->OnInitBeautyMonthlyEventDone(true);
    OnlEventsManager::OnBeautyMonthlyEventChange();
    for (const std::string_view note :
         {"progress reward0", "progress reward1", "beauty reward", "beauty event mission0", "beauty event mission2"})
        EXPECT_EQ(Note(note), 0) << note;
    // The same reward was open a moment ago, as its note of 1 showed; claims made in the old
    // window must not carry over.
    EXPECT_EQ(Check(ClaimMonthlyProgress{0}).kind, Refusal::locked) << "the new window's own missions come first";
}

}  // namespace
}  // namespace wk
