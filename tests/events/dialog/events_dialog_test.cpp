#include "events/dialog/events_dialog.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {
namespace {

using namespace std::chrono;

class EventsDialogTest : public GameTest {};

// At midnight after a Wednesday that closes a monthly window: the slot machine's day ends and its banner goes, while
// the monthly event moves on to its next window and keeps its banner and its way in.
TEST_F(EventsDialogTest, AtMidnightAnEndedEventLeavesTheListAndTheMonthlyEventStays) {
    options.time = sys_days(2026y / 3 / 18) + 23h + 59min + 50s;
    Boot();
    EventsDialog& dialog = *Dialog::EventsDialogI;
    ASSERT_TRUE(dialog.slotMachineWednesdayBanner.obj->IsActive());
    ASSERT_TRUE(dialog.beautyMonthlyBanner.obj->IsActive());
    RunSeconds(20);
    EXPECT_EQ(OnlEventsManager::currentBeautyEventId, 19);
    EXPECT_FALSE(dialog.slotMachineWednesdayBanner.obj->IsActive());
    EXPECT_TRUE(dialog.beautyMonthlyBanner.obj->IsActive());
    EXPECT_TRUE(dialog.beautyMonthlyBanner.gotoBtn->node().IsActive());
}

}  // namespace
}  // namespace wk
