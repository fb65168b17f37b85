// The one place that knows the names of the analytics events. Counters come in from 0 and go out from 1.
#pragma once

#include <string_view>
#include <vector>

#include "services/device/analytics.hpp"

namespace wk {

// Declarations are enough here, since the structs are passed by reference and a scoped enum has a
// known size, int by default. This keeps the game's data headers out of every file that reports an
// event.
struct Currency;
struct PlayerAction;
enum class BuildingType;
enum class CardBeautyGiftType;
enum class DailyMissionName;
enum class ResourceHouseType;

// Holds no state and is used through static calls alone, so it needs no instance.
class GAManager {
public:
    static void InitializeFirebaseAnalytics();
    // The default empty list lets an event without parameters be logged by its name alone.
    static void LogEvent(std::string_view name, const std::vector<Analytics::Parameter>& parameters = {});
    // The player actions that are reported.
    static void CountAction(const PlayerAction& action);

    static void IntroVideo() { LogEvent("Intro_Video"); }
    // Pass the level as the game stores it, from 0. Adding 1 beforehand would count it twice.
    static void LevelUp(int level);
    static void TrackDailyMissionComplete(DailyMissionName missionType);
    static void TrackDoneMainMission(int chapter);
    static void TrackDoneWeeklyMission(int order);

    static void TrackBuyFactory(int numberFactory);
    // The one-line trackers in this class send a fixed name with no parameters.
    static void TrackAutoCollect() { LogEvent("auto_collect_goldmine"); }

    static void TrackGetVideoPackageReward(std::string_view packageName);
    // CountAction chooses between this and the diamond version by the action's detail.
    static void TrackFreeSpinTreasure() { LogEvent("Spin_Tech_Free"); }
    static void TrackDiamondSpinTreasure() { LogEvent("Spin_Tech_Diamond"); }
    static void TrackSpinSlotMachine(int predictedLevel);

    // Ids are sent unchanged, unlike the level and tier arguments next to them.
    static void TrackGetHeavyTank(int id);
    static void TrackUpLevelHeavyTank(int id, int level);
    static void TrackUpgradeHeavyTankTier(int id, int tier);
    static void TrackUpgradeSolider(int id, int level);
    static void TrackBattleZombieLevel(int levelZombie);

    static void TrackGetBeauty(int id);
    static void TrackDateBeauty(int id);
    static void TrackGiftBeauty(CardBeautyGiftType giftType, int beautyId);

    // These six names also stand in the tables that CountAction uses for hunts. A renamed event
    // must change in both places, or the same match is reported under two names.
    static void TrackHuntZombieQuickMatch() { LogEvent("hunt_zombie_quickmatch"); }
    static void TrackHuntZombieQuickMatchWin() { LogEvent("hunt_zombie_quickmatch_win"); }
    static void TrackHuntZombiePracticeMatch() { LogEvent("hunt_zombie_practicematch"); }
    static void TrackHuntZombiePracticeMatchWin() { LogEvent("hunt_zombie_practicematch_win"); }
    static void TrackHuntZombiePvPMatch() { LogEvent("hunt_zombie_pvp_match"); }
    static void TrackHuntZombiePvPMatchWin() { LogEvent("hunt_zombie_pvp_match_win"); }

    static void TrackPlayRescue() { LogEvent("Rescue_Hero"); }
    static void TrackLoseRescue(int map);
    static void TrackBuyRescueTurn() { LogEvent("Rescue_Hero_Buy_Turn"); }

    // Moments that the game marks but does not report.
    static void EarnCurrency(const Currency&) {}
    static void SpendCurrency(const Currency&) {}
    // CountAction still calls this and the weekly version, so a body added here would start
    // reporting at once.
    static void TrackGetDailyReward(int /*dayNumber*/) {}
    static void TrackAwardWeeklyReward(int /*weekNumber*/) {}
    // The two overloads differ by enum type, which keeps buildings and resource houses apart even
    // when their numbers are equal.
    static void TrackUpgradeConstruction(BuildingType, int /*level*/) {}
    static void TrackUpgradeConstruction(ResourceHouseType, int /*level*/) {}
    static void TrackStickerPg(int /*id*/) {}
    static void TrackRoomChatName(std::string_view /*roomName*/) {}
    static void TrackBattleZombieResult(int /*levelZombie*/, bool /*isWin*/) {}
    static void TrackBuyPotionPack(int /*orderPack*/) {}
};

}  // namespace wk
