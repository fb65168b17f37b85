// The game's one notion of "now": the server's time, carried forward by the device's uptime.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.hpp"
#include "foundation/data/clock_data.hpp"
#include "foundation/time/clock_manager.hpp"

namespace wk {

class WorldClockManager : public Singleton<WorldClockManager> {
public:
    static constexpr int kSecondsPerDay = 86400;
    static constexpr int kDaysPerWeek = 7;

    static inline Event<> AfterInitDateFirstTime;   // the counters below are ready
    static inline Event<int> InitTimeMainMenu;      // the city has loaded; seconds since the player left it
    static inline Event<int> OnDayClockChangeTime;  // seconds left until 23:59:59
    static inline Event<> OnEndDay;

    static inline Date startOnlineTime;         // the server's last answer
    static inline double startOfflineTime = 0;  // the device's uptime when it came
    static inline bool isInitTime = false;      // the counters are those of the current player

    // Counted once, when the player's record is ready. Weeks run from the game's first day, not by the calendar.
    static inline int dayOfWeek = 0;  // Sunday is 0
    static inline int totalDay = 0;
    static inline int numberOfDayInWeek = 0;
    static inline int totalWeek = 0;
    static inline int offlineDay = 0;   // midnights since the last save
    static inline int offlineDay2 = 0;  // midnights since the last start-up
    // Since the last save. This one is measured again after every resume.
    static inline int offlineSecond = 0;

    ClockData data;
    ClockManager dayClock{*this};

    static DateTime GetCurrentDateTime();
    static Date GetCurrentTime() { return Date::ConvertToDate(GetCurrentDateTime()); }
    // Calendar days and seconds; both are 0 when `end` is the earlier.
    static int GetDifferentDayBw2Date(const Date& start, const Date& end);
    static int GetSecondBwToDate(const Date& start, const Date& end);
    // The start of a day (Sunday is 0) in the week of `startOnlineTime`.
    static Date GetDateInWeek(int weekday);
    // Reads a time page, "12-25-2020/7:05:09". Nothing when it is malformed or names no real moment.
    static std::optional<Date> GetDateFromServer(std::string_view body);

    // Asks the server until it answers, then anchors "now". It replaces a request that is still under way.
    void InitStartTime(Action onDone);
    // Measures the absence, restarts the day clock and raises `GameController::OnBackToTheGame`.
    void SetupBackToGame();

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool HasSlept() const;
    Task GetStartOnlineTime(Action onDone);
    static TaskOf<std::optional<Date>> GetCurrentTimeServer();
    void SetupTimeData();
    void StartCountEndDay(int time);
    void OnBeforeSaveData();
    void OnOutGoldMine();
    void OnSceneLoaded() const;
    void OnResetGame();

    TaskHandle request;
    bool isWaitingForServer = false;
    double lastFrameUptime = 0;
    std::chrono::sys_days countedDay;  // the one whose end the day clock waits for
};

}  // namespace wk
