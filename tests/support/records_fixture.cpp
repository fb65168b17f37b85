/*
 * Opens a device on the fixture's temporary folder and simulated clock, then puts one manager of
 * each listed kind on the scene and sets the server time. The engine is a member, so it already
 * exists when the constructor's body runs, while the device is null until it is opened here.
 */
#include "support/records_fixture.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "chat/rooms/chat_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/events/event_data_manager.hpp"
#include "missions/government/government_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "rescue/progress/hero_rescue_data_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {
namespace {

template <class... Manager>
void AddManagers() {
    // Lives until the function returns, so it spans the adding of the whole list. The fold over
    // the comma adds from left to right, which makes the order of the template arguments the order
    // of creation.
    const BuildScope together;
    (Stage::Scene().AddChild("manager").Add<Manager>(), ...);
}

}  // namespace

RecordsTest::RecordsTest() {
    std::string error;
    device = Device::Open({.dataFolder = folder.Path(), .newId = "test-device", .clock = &clock}, error);
    Require(device != nullptr, error);
    AddManagers<PlayerPrefsManager, LocalDataManager, BattleDataManager, BuildingDataManager, UserAssetManager,
                DailyRewardDataManager, GoldFactoryDataManager, MissionDataManager, ResourcesDataManager,
                TechDataManager, TutorialDataManager, WorldClockManager, ChatDataManager, EventDataManager,
                BeautyDataManager, HeroRescueDataManager, GovernmentDataManager>();
    // Both are statics that outlive the fixture, so each construction pairs the known server time
    // with the uptime of this moment.
    WorldClockManager::startOnlineTime = serverTime;
    WorldClockManager::startOfflineTime = Device::Uptime();
}

}  // namespace wk
