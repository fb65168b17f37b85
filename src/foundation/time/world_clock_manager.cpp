/*
 * Keeps server time and measures how long the player was away. InitStartTime asks until the server
 * answers and ties that answer to the device's uptime; "now" is then the answer plus the uptime
 * since. This has to be done before the user data is ready, because SetupTimeData counts days from
 * it and then calls SetupBackToGame, which runs alone after a sleep. Saves stamp the record with
 * the time the next absence is measured from, so isInitTime and isWaitingForServer hold those
 * stamps back until the last one has been used.
 */
#include "foundation/time/world_clock_manager.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/math/scalar.hpp"
#include "engine/platform/device.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "services/services.hpp"

namespace wk {
namespace {

using std::chrono::days;

constexpr std::string_view kTimePage = "/current-time-server.php";
constexpr std::string_view kDevTimePage = "/current-time-server-dev.php";
constexpr std::chrono::seconds kRequestTimeout{10};
constexpr float kRetryDelay = 1;
// No frame takes this many seconds: the device has been asleep.
constexpr double kLongestStall = 10;
// The day clock runs out a moment before midnight.
constexpr std::chrono::minutes kPastMidnight{1};

// An answer of 7:05:09 at uptime 100 makes uptime 160 read 7:06:09. The uptime is a parameter so
// that a save can be dated to the last frame before a sleep.
DateTime ServerTimeAt(double uptime) {
    return Date::ConvertToDateTime(WorldClockManager::startOnlineTime) +
           std::chrono::seconds(ToInt(uptime - WorldClockManager::startOfflineTime));
}

std::chrono::sys_days DayOf(const Date& date) { return std::chrono::floor<days>(Date::ConvertToDateTime(date)); }

int WeekdayOf(const Date& date) { return static_cast<int>(std::chrono::weekday(DayOf(date)).c_encoding()); }

bool IsInCity() { return LoadSceneManager::CurrentScene() == SceneName::MainMenu; }

// Fields that the text lacks keep their values, and those it has in excess are ignored.
bool ReadFields(std::string_view text, char separator, std::array<int*, 3> fields) {
    constexpr std::string_view kBlanks = " \t\r\n";
    for (int* field : fields) {
        const std::size_t cut = text.find(separator);
        std::string_view digits = text.substr(0, cut);
        // A blank field ends up empty: npos is cut down to the size here, and npos + 1 wraps to 0
        // below. from_chars then refuses the empty text.
        digits.remove_prefix(std::min(digits.find_first_not_of(kBlanks), digits.size()));
        digits = digits.substr(0, digits.find_last_not_of(kBlanks) + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), *field);
        // The second test refuses trailing characters, as in "5x".
        if (error != std::errc{} || end != digits.data() + digits.size()) return false;
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
    return true;
}

}  // namespace

void WorldClockManager::OnCreate() {
    LocalDataManager::OnBeforeSaveLocalData.Add(this, [this] { OnBeforeSaveData(); });
    PullSourceManager::AfterUserDataReady.Add(this, [this] { SetupTimeData(); });
    LoadSceneManager::BeforeExitScene.Add(this, [this] { OnOutGoldMine(); });
    LoadSceneManager::OnLoadSceneDone.Add(this, [this] { OnSceneLoaded(); });
    GameController::OnResetLocalGame.Add(this, [this] { OnResetGame(); });
    isInitTime = false;
}

// A laptop's lid closes without any pause being signalled, but the time asleep is an absence like any other.
void WorldClockManager::OnUpdate() {
    if (isInitTime && !isWaitingForServer && HasSlept()) {
        // Stamped first, since InitStartTime raises isWaitingForServer, and that blocks the stamp.
        OnBeforeSaveData();
        InitStartTime([this] { SetupBackToGame(); });
    }
    // Comes last, because HasSlept compares with the frame before.
    lastFrameUptime = Device::Uptime();
}

bool WorldClockManager::HasSlept() const { return Device::Uptime() - lastFrameUptime > kLongestStall; }

DateTime WorldClockManager::GetCurrentDateTime() { return ServerTimeAt(Device::Uptime()); }

int WorldClockManager::GetDifferentDayBw2Date(const Date& start, const Date& end) {
    return std::max(static_cast<int>((DayOf(end) - DayOf(start)).count()), 0);
}

int WorldClockManager::GetSecondBwToDate(const Date& start, const Date& end) {
    return std::max(Date::SecondBetweenToDate(end, start), 0);
}

Date WorldClockManager::GetDateInWeek(int weekday) {
    // On a Wednesday (3), weekday 0 gives the Sunday three days back and 6 the Saturday three days
    // ahead.
    return Date::ConvertToDate(DayOf(startOnlineTime) + days(weekday - WeekdayOf(startOnlineTime)));
}

std::optional<Date> WorldClockManager::GetDateFromServer(std::string_view body) {
    const std::size_t cut = body.find('/');
    Date date;
    const bool isRead = cut != std::string_view::npos &&
                        ReadFields(body.substr(0, cut), '-', {&date.month, &date.day, &date.year}) &&
                        ReadFields(body.substr(cut + 1), ':', {&date.hour, &date.minute, &date.second});
    // IsValid refuses what the conversion would silently clamp, such as 02-30-2021.
    return isRead && date.IsValid() ? std::optional(date) : std::nullopt;
}

void WorldClockManager::InitStartTime(Action onDone) {
    // Set before the request starts, so that OnUpdate does not ask again on the next frame and
    // saves leave the old stamp alone.
    isWaitingForServer = true;
    Restart(request, GetStartOnlineTime(std::move(onDone)));
}

Task WorldClockManager::GetStartOnlineTime(Action onDone) {
    std::optional<Date> date;
    while (!(date = co_await GetCurrentTimeServer())) co_await RealSeconds(kRetryDelay);
    startOnlineTime = *date;
    // Read together with the date, since the two form one anchor.
    startOfflineTime = Device::Uptime();
    isWaitingForServer = false;
    Call(onDone);
}

TaskOf<std::optional<Date>> WorldClockManager::GetCurrentTimeServer() {
    Services& services = Services::Get();
    const std::string_view page = PullSourceManager::isDev ? kDevTimePage : kTimePage;
    const auto askedAt = Device::Clock().Uptime();
    auto body = co_await services.http.Get(services.settings.timeUrl + std::string(page), kRequestTimeout);
    // An answer that lay waiting through a pause no longer tells the time.
    if (Device::Clock().Uptime() - askedAt > kRequestTimeout) body = ServiceError::TimedOut;

    const std::optional<Date> date = body ? GetDateFromServer(*body) : std::nullopt;
    if (!date) DebugManager::LogError(body ? "the time page is malformed" : body.ErrorText());
    co_return date;
}

void WorldClockManager::SetupTimeData() {
    dayOfWeek = WeekdayOf(startOnlineTime);
    totalDay = GetDifferentDayBw2Date(data.firstTimeOfFirstDay, startOnlineTime);
    // A totalDay of 10 is day 3 of week 1, both counted from 0.
    numberOfDayInWeek = totalDay % kDaysPerWeek;
    totalWeek = totalDay / kDaysPerWeek;
    offlineDay2 = GetDifferentDayBw2Date(data.firstTimeOfLastDay, startOnlineTime);
    // Overwritten only now, as offlineDay2 is measured from the old value.
    data.firstTimeOfLastDay = startOnlineTime;
    offlineSecond = GetSecondBwToDate(data.lastTimeOfLastDay, startOnlineTime);
    offlineDay = GetDifferentDayBw2Date(data.lastTimeOfLastDay, startOnlineTime);
    AfterInitDateFirstTime();
    SetupBackToGame();
    // Comes last, so that a save made by a handler of AfterInitDateFirstTime cannot move
    // lastTimeOfLastDay before SetupBackToGame has read it.
    isInitTime = true;
}

void WorldClockManager::SetupBackToGame() {
    offlineSecond = GetSecondBwToDate(data.lastTimeOfLastDay, startOnlineTime);
    const DateTime now = GetCurrentDateTime();
    const auto today = std::chrono::floor<days>(now);
    // By the calendar: the day clock ran on while the server was being asked, so `offlineSecond` overlaps it.
    if (dayClock.IsRunning() && today > countedDay) OnEndDay();

    countedDay = today;
    const auto sinceMidnight = now - today;
    // At 23:00:00, 82800 s are gone and 3599 remain until 23:59:59.
    StartCountEndDay(kSecondsPerDay - 1 - static_cast<int>(sinceMidnight.count()));
    GameController::OnBackToTheGame();
}

void WorldClockManager::StartCountEndDay(int time) {
    dayClock.StartClockDown(
        time, true, [](int secondsLeft) { OnDayClockChangeTime(secondsLeft); },
        [this] {
            // The clock ends at 23:59:59, so the extra minute names the day about to begin.
            // Without it, the next resume would raise OnEndDay again for the day just ended.
            countedDay = std::chrono::floor<days>(GetCurrentDateTime() + kPastMidnight);
            OnEndDay();
            // A full day this time, from one 23:59:59 to the next.
            StartCountEndDay(kSecondsPerDay);
        });
}

void WorldClockManager::OnBeforeSaveData() {
    // Stamping before the absence has been measured would wipe it out.
    if (!isInitTime || isWaitingForServer) return;
    // A save can come before OnUpdate has noticed a sleep. Dating it to the last frame keeps the
    // sleep inside the absence.
    data.lastTimeOfLastDay = HasSlept() ? Date::ConvertToDate(ServerTimeAt(lastFrameUptime)) : GetCurrentTime();
    // Stamped here too, so that a game that ends in the city still counts the time away from it.
    if (IsInCity()) data.lastTimeAtFactories = data.lastTimeOfLastDay;
}

void WorldClockManager::OnOutGoldMine() {
    if (IsInCity()) data.lastTimeAtFactories = GetCurrentTime();
}

void WorldClockManager::OnSceneLoaded() const {
    if (IsInCity()) InitTimeMainMenu(GetSecondBwToDate(data.lastTimeAtFactories, GetCurrentTime()));
}

void WorldClockManager::OnResetGame() {
    isInitTime = false;
    // A stopped request never reaches the line that clears this.
    isWaitingForServer = false;
    request.Stop();
}

}  // namespace wk
