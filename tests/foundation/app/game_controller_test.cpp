/*
 * Takes the game through leaving, returning, saving and the change of day, on a simulated clock
 * and with a server that can be taken down. BootSignedIn subscribes to two events: one records the
 * seconds of each credited absence, the other counts ended days. The tests then pass time with
 * Away, Sleep or RunSeconds and compare those records with the clock and the save file. A test
 * that needs another starting time must set options.time before it boots.
 */
#include "foundation/app/game_controller.hpp"

#include "engine/canvas/image.hpp"
#include "engine/platform/application.hpp"
#include "foundation/save/local_data.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using Clock = WorldClockManager;
using SaveFile = BinaryDataManager<LocalData>;

constexpr int kHour = 3600;
constexpr int kDay = Clock::kSecondsPerDay;

class Lifecycle : public GameTest {
protected:
    Lifecycle() { options.time = Date::ConvertToDateTime({2026, 3, 4, 10, 0, 0}); }  // a Wednesday

    void BootSignedIn() {
        Boot();
        Services::Get().signIn.SignInAnonymously();
        RunFrames(5);
        // The frames above may already have initialised the clock; the call is made by hand only
        // if they have not.
        if (!Clock::isInitTime) PullSourceManager::AfterUserDataReady();
        // Subscribed last, so that nothing the boot itself reports gets into the records.
        GameController::OnBackToTheGame.Add(&listener, [this] { absences.push_back(Clock::offlineSecond); });
        Clock::OnEndDay.Add(&listener, [this] { ++daysEnded; });
    }

    bool HasSaveFile() const { return std::filesystem::exists(folder.Path().string() + SaveFile::dataPath); }

    Object listener;
    std::vector<int> absences;
    int daysEnded = 0;
};

TEST(TimePage, IsReadOrRefused) {
    EXPECT_EQ(Clock::GetDateFromServer("12-25-2020/7:05:09\n"), Date(2020, 12, 25, 7, 5, 9));
    // Month comes first, then day and year. Further text after the year is ignored, and minutes
    // and seconds that are left out count as zero, so this reads as 23:00:00 on a leap day.
    EXPECT_EQ(Clock::GetDateFromServer("2-29-2024-x/23"), Date(2024, 2, 29, 23, 0, 0));
    // Refused are pages with either half missing, a day the calendar does not have, hour 24 and a
    // year too large for 32 bits.
    for (const char* bad :
         {"", "/", "12-25-2020", "<html></html>", "2-30-2020/1:1:1", "1-1-2020/24:0:0", "1-1-99999999999/1"})
        EXPECT_EQ(Clock::GetDateFromServer(bad), std::nullopt) << bad;
}

TEST_F(Lifecycle, ANewSaveIsWrittenOnceTheServerAnswers) {
    Launch();
    session->SetHostUp(false);
    RunSeconds(10);
    EXPECT_TRUE(Sees("\"Checking server\""));
    const Image& sign = *Stage::Kept().Find("loadingEffectImage")->Get<Image>();
    // Copied into a string, because sign refers to the live image, whose sprite changes during the
    // next wait.
    const std::string shown(sign.sprite.Path());
    RunSeconds(0.1);
    EXPECT_NE(sign.sprite.Path(), shown) << "the sign is animated";
    EXPECT_FALSE(HasSaveFile());
    EXPECT_LE(Host().Log().size(), 11u) << "a second between tries";

    session->SetHostUp(true);
    // The first request after the host returns hangs, so the save can only appear if the game gets
    // past an answer that never comes.
    Host().Fail(1, DirectTransport::Fault::Stall);
    ASSERT_TRUE(session->RunFor(12.5, [this] { return HasSaveFile(); }));
    const LocalData save = SaveFile::LoadData();
    EXPECT_EQ(save.userID, "unknow");
    EXPECT_EQ(save.userName, "unknow");
    // The binding names exactly four dates, so a fifth member in clockData would stop the build
    // here instead of going unchecked.
    const auto& [a, b, c, d] = save.clockData;
    EXPECT_THAT((std::array{a, b, c, d}), testing::Each(Clock::startOnlineTime));
}

TEST_F(Lifecycle, LeavingWhileCheckingTheServerKeepsTheSave) {
    BootSignedIn();
    LocalDataManager::localUserName = "Mara";
    Away(1);
    const pilot::Carry later = session->CarryAfter(kHour);
    session.reset();

    std::string error;
    session = pilot::Session::Launch(options, {later.elapsed, false, true}, error);
    // A save made from memory would now write an empty name. Leaving at this point must therefore
    // keep the name that is already in the file.
    LocalDataManager::localUserName.clear();
    Away(1);
    EXPECT_EQ(SaveFile::LoadData().userName, "Mara");
}

TEST_F(Lifecycle, TwoMidnightsAwayEndTheDayOnce) {
    BootSignedIn();
    // Wednesday 10:00 plus four days is Sunday 8 March, 10:00. Several midnights lie between, yet
    // OnEndDay may fire only once.
    Away(4 * kDay);
    RunSeconds(1);
    EXPECT_EQ(daysEnded, 1);
    EXPECT_THAT(absences, testing::ElementsAre(testing::AllOf(testing::Ge(4 * kDay), testing::Le(4 * kDay + 1))));
    EXPECT_EQ(Clock::GetDateInWeek(1), Date(2026, 3, 9, 0, 0, 0)) << "the Monday after this Sunday";
    // dayClock counts what is left of the day: at 10:00 that is 14 hours.
    EXPECT_NEAR(Clock::Instance->dayClock.CurrentTime(), 14 * kHour, 60);
}

TEST_F(Lifecycle, TheDayEndsAtItsLastSecond) {
    options.time = Date::ConvertToDateTime({2026, 3, 4, 23, 59, 30});
    BootSignedIn();
    ASSERT_TRUE(session->RunFor(30, [this] { return daysEnded > 0; }));
    // The wait stops as soon as the day has ended, when the clock has just been refilled and has
    // not yet run down, so an exact comparison with a full day works.
    EXPECT_EQ(Clock::Instance->dayClock.CurrentTime(), kDay);
    EXPECT_NEAR(Date::SecondBetweenToDate(Clock::GetCurrentTime(), {2026, 3, 4, 23, 59, 59}), 0, 1);
}

TEST_F(Lifecycle, ResumesWithoutAServerAreCreditedOnceAndWhole) {
    BootSignedIn();
    session->SetHostUp(false);
    Away(kHour);
    LocalDataManager::localUserName = "Mara";
    Application::SetFocus(false);  // a save while the server is still being asked
    Application::SetFocus(true);
    EXPECT_EQ(SaveFile::LoadData().userName, "Mara");
    Away(kHour);
    session->SetHostUp(true);
    RunSeconds(15);
    ASSERT_EQ(absences.size(), 1u);
    // Both unanswered resumes merge into one credit of 2 * 3600 = 7200 seconds. Crediting them
    // separately would give two entries, and letting the second replace the first would give only
    // 3600.
    EXPECT_NEAR(absences[0], 2 * kHour, 3);
}

TEST_F(Lifecycle, ASaveBeforeTheRecordIsReadyKeepsTheLastStamp) {
    BootSignedIn();
    GameController::ResetLocalDataAndState();  // the clock waits for the record again, as in the login scene
    // Taken before the hour away. A save that wrote the current time in its place would hide that
    // hour from the next count of the absence.
    const Date stamped = Clock::Instance->data.lastTimeOfLastDay;
    Away(kHour);
    LocalDataManager::localUserName = "Mara";
    Application::SetFocus(false);

    const LocalData save = SaveFile::LoadData();
    EXPECT_EQ(save.userName, "Mara");
    EXPECT_EQ(save.clockData.lastTimeOfLastDay, stamped);
    EXPECT_THAT(absences, testing::IsEmpty()) << "a resume does not ask the server then";
}

TEST_F(Lifecycle, WaitingForTheServerDoesNotEndTheDayEarly) {
    options.time = Date::ConvertToDateTime({2026, 3, 4, 23, 58, 0});
    BootSignedIn();
    session->SetHostUp(false);
    Away(5);
    RunSeconds(70);
    session->SetHostUp(true);
    RunSeconds(5);
    // 23:58:00 leaves 120 seconds, of which 5 away, 70 waiting and 5 more use about 80. If the 70
    // were counted both as running time and as absence, the total would be 150 and the day would
    // end too early.
    ASSERT_EQ(absences.size(), 1u);
    EXPECT_EQ(daysEnded, 0);

    // This carries the time to about 125 seconds after 23:58:00, past midnight. The short absence
    // that follows must not end the same day again.
    RunSeconds(45);
    Away(5);
    RunSeconds(1);
    EXPECT_EQ(daysEnded, 1);
}

TEST_F(Lifecycle, ASuspendedDeviceIsAwayForAsLongAsItSleeps) {
    BootSignedIn();
    Application::SetFocus(false);  // no more saves from here on
    RunSeconds(20);
    session->Sleep(kHour);
    RunSeconds(1);

    session->Sleep(kDay);
    Application::SetFocus(true);
    Application::SetFocus(false);  // saves before the first frame
    RunSeconds(1);

    ASSERT_EQ(absences.size(), 2u);
    // The 20 seconds without focus before the sleep are running time, so the absence is about 3600
    // seconds and not 3620.
    EXPECT_NEAR(absences[0], kHour, 2);
    // The save between waking and the first frame must not have used up this day of absence.
    EXPECT_NEAR(absences[1], kDay, 2);
    EXPECT_EQ(daysEnded, 1);
}

TEST_F(Lifecycle, AResetKeepsTheAccountAndDropsAPendingResume) {
    BootSignedIn();
    LocalDataManager::localUserId = "id";
    LocalDataManager::localUserName = "Mara";
    session->SetHostUp(false);
    Away(kHour);
    // The hour away is still waiting for the server at this point; when the answer can come later,
    // nothing may be credited.
    GameController::ResetLocalDataAndState();
    session->SetHostUp(true);
    RunSeconds(5);

    EXPECT_THAT(absences, testing::IsEmpty());
    EXPECT_FALSE(Clock::isInitTime || Clock::Instance->dayClock.IsRunning());
    EXPECT_EQ(SaveFile::LoadData().userID, "id");
    EXPECT_EQ(SaveFile::LoadData().userName, "unknow");
}

TEST_F(Lifecycle, DaysAreCountedByTheCalendar) {
    Boot();
    Clock::Instance->data = {.firstTimeOfLastDay = {2026, 3, 1, 12, 0, 0},
                             .firstTimeOfFirstDay = {2026, 2, 23, 23, 59, 0},
                             .lastTimeAtFactories = {},
                             .lastTimeOfLastDay = {2026, 3, 5, 0, 0, 0}};
    PullSourceManager::AfterUserDataReady();
    // From 23 February to 4 March is 9 calendar days, although only 8 full spans of 24 hours have
    // passed since 23:59. Those 9 days make 1 week and 2 days, and Wednesday is day 3.
    EXPECT_EQ(std::tuple(Clock::totalDay, Clock::totalWeek, Clock::numberOfDayInWeek, Clock::dayOfWeek),
              std::tuple(9, 1, 2, 3));
    // offlineDay2 counts the three dates since 1 March. The other two stay at zero because
    // lastTimeOfLastDay lies on the following day.
    EXPECT_EQ(std::tuple(Clock::offlineDay2, Clock::offlineDay, Clock::offlineSecond), std::tuple(3, 0, 0))
        << "a save from the future is no absence";
}

}  // namespace
}  // namespace wk
