// The rules of the seven lifetime records, whose ranks only ever rise.
#pragma once

#include <array>
#include <string>

#include "engine/core/event.hpp"
#include "foundation/actions/player_action.hpp"
#include "foundation/number/number.hpp"

namespace wk {

// Ranks run from -1, for none, to 7. The totals are in `MissionDataManager::recordData`: add to one, then pass it here.
class RecordManager {
public:
    enum Order { kCommand, kConstruction, kUpgradeFactory, kUpgradeTank, kResource, kLuckyPerson, kKillZombie };
    static constexpr int kTopRank = 7;

    // Both pass the record's order. The second follows every update, whether the rank rose or not.
    static inline Event<int> OnChangeRecordRank;
    static inline Event<int> OnChangeProgress;

    // What the player did, for the records that count it.
    static void CountAction(const PlayerAction& action);

    static void UpdateCommandRecord(int level);
    static void UpdateConstructionRecord(int factoryNumber, int minTier);
    static void UpdateUpgradeFactoryRecord(int upgradeTimes);
    static void UpdateUpgradeTankRecord(int upgradeTimes);
    static void UpdateResourceRecord(const Number& resource);
    static void UpdateLuckyPersonRecord(int winTimes);
    static void UpdateKillZombieRecord(int levelZombie, int typeZombie);  // 0 normal, 1 hard, 2 hell

    static int GetRankCommandRecord(int value);
    static int GetRankConstructionRecord(int factoryNumber, int minTier);
    static int GetRankUpgradeFactoryRecord(int value);
    static int GetRankUpgradeTankRecord(int value);
    static int GetRankResourceRecord(const Number& value);
    static int GetRankLuckyPersonRecord(int value);
    static int GetRankKillZombieRecord(int levelZombie, int typeZombie);

    // The way to the next rank, as the profile shows it: "(12/50)". Empty at the top rank.
    static std::string DisplayProgressCommandRecord(int rank);
    static std::string DisplayProgressConstructionRecord(int rank, int value);
    static std::string DisplayProgressUpgradeFactoryRecord(int rank, int value);
    static std::string DisplayProgressUpgradeTankRecord(int rank, int value);
    static std::string DisplayProgressResourceRecord(int rank, const Number& value);
    static std::string DisplayProgressLuckyPersonRecord(int rank, int value);
    static std::string DisplayProgressKillZombieRecord(int rank);

private:
    static void CheckRank(int newRank, int order);
};

// Sorts pairs of {record order, rank}, highest rank first.
struct SortRank {
    bool operator()(const std::array<int, 2>& x, const std::array<int, 2>& y) const { return x[1] > y[1]; }
};

}  // namespace wk
