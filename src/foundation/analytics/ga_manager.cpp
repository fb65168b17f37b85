/*
 * Turns game moments into named analytics events. CountAction receives a PlayerAction, picks a
 * tracker by its kind and hands over the detail number. The tracker shapes the event name or
 * parameters, and LogEvent writes the name to the developer's log and passes everything to the
 * analytics service. Counters gain 1 on the way, while ids are sent as they are. Some trackers are
 * empty in the header, so their actions end there without an event.
 */
#include "foundation/analytics/ga_manager.hpp"

#include <fmt/format.h>

#include <array>

#include "battle/army/battle_data_manager.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "companions/data/beauty_gift_card.hpp"
#include "foundation/actions/player_action.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/data/daily_mission_data.hpp"
#include "services/services.hpp"

namespace wk {
namespace {

// Several trackers share these two event names, so the parameter names are what tell a tank's
// level from a soldier's, or a factory from a beauty.
constexpr std::string_view kLevelUp = Analytics::kLevelUpEvent;
constexpr std::string_view kUnlock = Analytics::kUnlockAchievementEvent;
// A hunt's start and win by its mode: the betting arena, a quick match, a practice match.
constexpr std::array<std::string_view, 3> kHuntStarts{"hunt_zombie_pvp_match", "hunt_zombie_quickmatch",
                                                      "hunt_zombie_practicematch"};
// Must keep the same mode order as kHuntStarts, because one mode number indexes both arrays.
constexpr std::array<std::string_view, 3> kHuntWins{"hunt_zombie_pvp_match_win", "hunt_zombie_quickmatch_win",
                                                    "hunt_zombie_practicematch_win"};

// Modes outside the table are dropped without an event. Mode 1 in kHuntStarts logs
// "hunt_zombie_quickmatch", while -1 or 3 logs nothing.
void TrackHunt(const std::array<std::string_view, 3>& events, int mode) {
    if (mode >= 0 && mode < std::ssize(events)) GAManager::LogEvent(events[static_cast<std::size_t>(mode)]);
}

}  // namespace

void GAManager::InitializeFirebaseAnalytics() { Services::Get().analytics.EnableCollection(); }

// The trackers end here, so a change to this method affects every event that is sent. The log line
// shows the name only, without the parameters.
void GAManager::LogEvent(std::string_view name, const std::vector<Analytics::Parameter>& parameters) {
    DebugManager::Log(fmt::format("<color=yellow>GA log:</color> {}", name));
    Services::Get().analytics.LogEvent(name, parameters);
}

void GAManager::CountAction(const PlayerAction& action) {
    using enum PlayerActionKind;
    // The meaning of detail depends on the kind: a counter from 0, an id, a list position, a mode
    // or a flag.
    switch (action.kind) {
        case attackZombieRound: return TrackBattleZombieLevel(action.detail);
        case enterRescue: return TrackPlayRescue();
        case dateBeauty: return TrackDateBeauty(action.detail);
        // Losing a rescue and skipping it are reported as the same event.
        case loseRescue:
        case skipRescue: return TrackLoseRescue(action.detail);
        case claimChapter: return TrackDoneMainMission(action.detail);
        // The week comes from the clock and not from the action, as does the day for the login
        // reward below.
        case claimWeeklyCoffer: return TrackAwardWeeklyReward(WorldClockManager::totalWeek);
        case claimLoginReward: return TrackGetDailyReward(WorldClockManager::totalDay);
        case buyFactory: return TrackBuyFactory(action.detail);
        case buyAutoCollect: return TrackAutoCollect();
        case spinSlotMachine: return TrackSpinSlotMachine(action.detail);
        // Here detail is a flag: nonzero means a free spin, zero one paid for with diamonds.
        case spinTreasure: return action.detail ? TrackFreeSpinTreasure() : TrackDiamondSpinTreasure();
        case startHunt: return TrackHunt(kHuntStarts, action.detail);
        case winHunt: return TrackHunt(kHuntWins, action.detail);
        case upgradeBuilding: {
            const auto type = static_cast<BuildingType>(action.detail);
            // The enum type of the first argument selects the overload. Both overloads have empty
            // bodies, so the upgrade number is looked up but no event leaves.
            return TrackUpgradeConstruction(type, BuildingDataManager::Instance->data.UpgradeNumber(type));
        }
        case upgradeResHouse: {
            const auto type = static_cast<ResourceHouseType>(action.detail);
            return TrackUpgradeConstruction(type, ResourcesDataManager::Instance->data.UpgradeNumber(type));
        }
        case upgradeTankLevels:
        case evolveTank: {
            // The detail is a position in the list, whereas the event carries the tank's own id.
            // Its level is read from the live data when the action arrives.
            const HeavyTankData& tank = *BattleDataManager::Instance->data.listHeavyTanksData[action.detail];
            return TrackUpLevelHeavyTank(tank.id, tank.level);
        }
        case upgradeSoldierLevels:
            // For soldiers the list position itself serves as the id, and the level comes from a
            // parallel list.
            return TrackUpgradeSolider(action.detail,
                                       BattleDataManager::Instance->data.listUpgradedSolidersLevel[action.detail]);
        // Kinds without a case are ignored, so a new kind stays unreported until it gets one.
        default: return;
    }
}

// The level counts from 0 here, so level 4 goes out as user_level 5.
void GAManager::LevelUp(int level) { LogEvent(kLevelUp, {{"user_level", level + 1}}); }

void GAManager::TrackDailyMissionComplete(DailyMissionName missionType) {
    // Sends the enumerator's name as text, so renaming an enumerator changes the reported value.
    LogEvent("Daily_Mission", {{"mission_type", std::string(EnumName(missionType))}});
}

// The number is part of the event name, so each chapter is an event of its own: chapter 0 gives
// "Main_mission_1".
void GAManager::TrackDoneMainMission(int chapter) { LogEvent(fmt::format("Main_mission_{}", chapter + 1)); }

void GAManager::TrackDoneWeeklyMission(int order) { LogEvent(fmt::format("Weekly_mission_{}", order + 1)); }

void GAManager::TrackBuyFactory(int numberFactory) { LogEvent(kUnlock, {{"buy_factory", numberFactory + 1}}); }

void GAManager::TrackGetVideoPackageReward(std::string_view packageName) {
    LogEvent(fmt::format("Reward_Package_{}", packageName));
}

void GAManager::TrackSpinSlotMachine(int predictedLevel) {
    LogEvent("Slot_machine", {{"predicted_level", predictedLevel + 1}});
}

// An id is an identity and not a counter, so it gets no 1 added.
void GAManager::TrackGetHeavyTank(int id) { LogEvent(kUnlock, {{"heavy_tank", id}}); }

void GAManager::TrackUpLevelHeavyTank(int id, int level) {
    // Only the level is shifted. Tank 3 at level 0 is sent as level 1 with id 3.
    LogEvent(kLevelUp, {{"heavy_tank_level", level + 1}, {"heavy_tank_level_id", id}});
}

void GAManager::TrackUpgradeHeavyTankTier(int id, int tier) {
    LogEvent(kLevelUp, {{"heavy_tank_tier", tier + 1}, {"heavy_tank_tier_id", id}});
}

void GAManager::TrackUpgradeSolider(int id, int level) {
    LogEvent(kLevelUp, {{"soldier_level", level + 1}, {"soldier_level_id", id}});
}

void GAManager::TrackBattleZombieLevel(int levelZombie) { LogEvent("Battle", {{"zombie_level", levelZombie + 1}}); }

void GAManager::TrackGetBeauty(int id) { LogEvent(kUnlock, {{"beauty", id}}); }

void GAManager::TrackDateBeauty(int id) { LogEvent("Date_Beauty", {{"date_beauty", id}}); }

// Sends the kind of gift by its enumerator's name and the receiver by her plain id.
void GAManager::TrackGiftBeauty(CardBeautyGiftType giftType, int beautyId) {
    LogEvent("Gift_Beauty", {{"gift_type_beauty", std::string(EnumName(giftType))}, {"gift_for_beauty", beautyId}});
}

void GAManager::TrackLoseRescue(int map) { LogEvent("Rescue_Hero_Lose", {{"Map", map + 1}}); }

}  // namespace wk
