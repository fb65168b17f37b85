/*
 * Tracks a series of game actions and compares the analytics.jsonl that appears in the data folder
 * with the events expected. Sent turns each line of that file into one string, name first and
 * parameters after it, so a single list checks names, values and order together.
 */
#include "foundation/analytics/ga_manager.hpp"

#include <nlohmann/json.hpp>
#include <sstream>

#include "companions/data/beauty_gift_card.hpp"
#include "direct/direct_transport.hpp"
#include "engine/engine_test.hpp"
#include "engine/platform/files.hpp"
#include "missions/data/daily_mission_data.hpp"
#include "services/services.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {
namespace {

using AnalyticsEvents = EngineTest;

// Each event as its name and its parameters, in the order sent.
std::vector<std::string> Sent(const std::filesystem::path& file) {
    std::vector<std::string> events;
    // A file that cannot be read counts as empty, which gives no events and makes the comparison
    // fail instead of stopping the test here.
    std::istringstream lines(ReadFile(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::json::parse(line);
        events.push_back(event["event"].get<std::string>() + " " + event["parameters"].dump());
    }
    return events;
}

TEST_F(AnalyticsEvents, EachActionGoesOutUnderItsOwnNameCountingFromOne) {
    TemporaryFolder folder;
    DirectTransport web;
    // The folder and the transport are declared first, so they are destroyed after the services
    // that were built on them.
    Services services(web, {.hostUrl = DirectTransport::kUrl, .dataFolder = folder.Path()});
    GAManager::InitializeFirebaseAnalytics();
    TutorialDataManager tutorials;

    GAManager::TrackDoneMainMission(0);
    GAManager::TrackDoneWeeklyMission(2);
    GAManager::TrackGetVideoPackageReward("spin_turn_card");
    GAManager::TrackGiftBeauty(CardBeautyGiftType::sapphire, 4);
    GAManager::TrackDailyMissionComplete(DailyMissionName::spinFree);
    // The id goes in first and the level second, and only the level is shifted: 2 is reported as
    // 3, while id 7 stays 7. The gift's 4 above is also sent as given.
    GAManager::TrackUpLevelHeavyTank(7, 2);
    GAManager::TrackBuyFactory(1);
    GAManager::TrackBattleZombieResult(3, true);  // marked, not reported
    tutorials.AddDoneTut(TutorialData::introHouse);
    // The repeat must add nothing, as Intro_House stands in the expected list once.
    tutorials.AddDoneTut(TutorialData::introHouse);

    // Parameters are dumped as a list of name and value pairs, so their order inside an event is
    // part of the check; an event without parameters shows an empty list.
    EXPECT_THAT(
        Sent(folder.Path() / "analytics.jsonl"),
        testing::ElementsAre(R"(Main_mission_1 [])", R"(Weekly_mission_3 [])", R"(Reward_Package_spin_turn_card [])",
                             R"(Gift_Beauty [["gift_type_beauty","sapphire"],["gift_for_beauty",4]])",
                             R"(Daily_Mission [["mission_type","spinFree"]])",
                             R"(level_up [["heavy_tank_level",3],["heavy_tank_level_id",7]])",
                             R"(unlock_achievement [["buy_factory",2]])", R"(Intro_House [])"));
}

}  // namespace
}  // namespace wk
