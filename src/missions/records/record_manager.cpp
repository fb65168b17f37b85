/*
 * Turns the player's lifetime totals into ranks, and into the text of the way to the next one.
 * CountAction adds an action to its total in the shared recordData, then an Update method works
 * out the rank and hands it to CheckRank, which saves it only if it is a rise. The milestones come
 * from the pulled tables, so those and the data managers must be ready before a call.
 */
#include "missions/records/record_manager.hpp"

#include <algorithm>

#include "city/buildings/building_data_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "engine/math/scalar.hpp"
#include "foundation/text/language_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr int kTopRank = RecordManager::kTopRank;
// The construction ranks above this one go by the lowest tier, not by the number of factories.
constexpr int kLastCountedRank = 4;
// Slot machine wins of this prize row or a better one count for the lucky person.
constexpr int kLuckiestRow = 1;

// Each difficulty of battle has its own share of the ranks.
struct Difficulty {
    std::string_view word;  // the level to reach at it, under [user profile]
    int firstRank;
    int lastRank;
};
// Indexed by the type of battle. The shares follow on without a gap or an overlap, which the
// progress text relies on to find the difficulty of the next rank.
constexpr std::array<Difficulty, 3> kDifficulties{
    {{"normal level", 0, 3}, {"hard level", 4, 5}, {"hell level", 6, kTopRank}}};

// The rank must lie from 0 to kTopRank. Callers see to that by stopping at a last rank or by
// returning early at the top.
const ShortCutNumber& MileStone(int order, int rank) {
    return PullSourceManager::commonData.recordsStats[order].mileStone[rank];
}

const GoldFactoryDataManager& Mine() { return *GoldFactoryDataManager::Instance; }

// A reference, so that CheckRank can write the new rank through it.
int& SavedRank(int order) { return MissionDataManager::Instance->recordData.recordRanks[order]; }

bool Reaches(int total, const ShortCutNumber& mileStone) { return total >= mileStone.IntValue(); }
bool Reaches(const Number& total, const ShortCutNumber& mileStone) { return total >= mileStone.NumberValue(); }

// Climbs from no rank and stops at the first milestone not reached, so the milestones must rise
// with the rank. With milestones 10, 50 and 200, a total of 60 passes ranks 0 and 1 and gives 1; a
// total of 5 gives -1.
int RankOf(int order, const auto& total, int lastRank = kTopRank) {
    int rank = RecordsData::kNoRank;
    while (rank < lastRank && Reaches(total, MileStone(order, rank + 1))) ++rank;
    return rank;
}

// A pulled record may hold any rank.
int NextRank(int rank) { return std::max(rank, RecordsData::kNoRank) + 1; }

// The level to reach, in the player's language.
std::string LevelProgress(int order, int rank, std::string_view word = "next level") {
    if (rank >= kTopRank) return {};
    // The level shown is one above the milestone: 9 is shown as 10. The sum is made in 64 bits so
    // that the largest int cannot overflow.
    const std::string level = std::to_string(MileStone(order, NextRank(rank)).IntValue() + std::int64_t{1});
    return fmt::format("({})", LanguageManager::GetWord("user profile", word, std::array{level}).value_or(""));
}

std::string PlainProgress(int order, int rank, int total) {
    if (rank >= kTopRank) return {};
    return fmt::format("({}/{})", total, MileStone(order, NextRank(rank)).IntValue());
}

std::string ShortProgress(int order, int rank, const Number& total) {
    if (rank >= kTopRank) return {};
    return fmt::format("({}/{})", total.DisplayNumber(),
                       MileStone(order, NextRank(rank)).NumberValue().DisplayNumber());
}

}  // namespace

// Saves a rise before raising the events, so that listeners read the new rank. A jump over several
// ranks, say from 1 to 4, raises the rank event once.
void RecordManager::CheckRank(int newRank, int order) {
    // A saved rank below -1 counts as none; without this, a new rank of -1 would pass for a rise.
    if (newRank > std::max(SavedRank(order), RecordsData::kNoRank)) {
        SavedRank(order) = newRank;
        MissionDataManager::Instance->recordData.rewardState[order] = true;
        OnChangeRecordRank(order);
    }
    OnChangeProgress(order);
}

void RecordManager::CountAction(const PlayerAction& action) {
    RecordsData& totals = MissionDataManager::Instance->recordData;
    using enum PlayerActionKind;
    switch (action.kind) {
        case upgradeFactoryLevels:
            // Added in 64 bits and then cut to the range of int, so a huge total stays at the
            // limit instead of overflowing.
            totals.upgradeFactoryTimes = SaturateToInt(std::int64_t{totals.upgradeFactoryTimes} + action.amount);
            return UpdateUpgradeFactoryRecord(totals.upgradeFactoryTimes);
        case upgradeFactoryTier: return UpdateConstructionRecord(Mine().NumberFactory(), Mine().MinTier());
        // Not yet counting the new factory: its slot is the number owned before, all of them below the top.
        case buyFactory: return UpdateConstructionRecord(action.detail, 0);
        case upgradeBuilding:
            // Other buildings return here, before either event is raised.
            if (action.detail != Index(BuildingType::MainBuilding)) return;
            return UpdateCommandRecord(BuildingDataManager::Instance->data.UpgradeNumber(BuildingType::MainBuilding));
        case buyResource:
            totals.boughtResource.AddNumberSelf(action.units);
            return UpdateResourceRecord(totals.boughtResource);
        case upgradeTankLevels:
        case evolveTank:
            // Levels and evolutions of tanks add to the same total.
            totals.upgradeTankTimes = SaturateToInt(std::int64_t{totals.upgradeTankTimes} + action.amount);
            return UpdateUpgradeTankRecord(totals.upgradeTankTimes);
        // Here the detail is the zombie's level and the amount is the difficulty, not a count. No
        // total is kept.
        case winZombieBattle: return UpdateKillZombieRecord(action.detail, action.amount);
        // Only the two best prize rows make a lucky person.
        case winSlotMachine:
            if (action.detail > kLuckiestRow) return;
            totals.luckyWinTimes = SaturateToInt(std::int64_t{totals.luckyWinTimes} + 1);
            return UpdateLuckyPersonRecord(totals.luckyWinTimes);
        default: return;
    }
}

void RecordManager::UpdateCommandRecord(int level) { CheckRank(GetRankCommandRecord(level), kCommand); }

void RecordManager::UpdateConstructionRecord(int factoryNumber, int minTier) {
    CheckRank(GetRankConstructionRecord(factoryNumber, minTier), kConstruction);
}

void RecordManager::UpdateUpgradeFactoryRecord(int upgradeTimes) {
    CheckRank(GetRankUpgradeFactoryRecord(upgradeTimes), kUpgradeFactory);
}

void RecordManager::UpdateUpgradeTankRecord(int upgradeTimes) {
    CheckRank(GetRankUpgradeTankRecord(upgradeTimes), kUpgradeTank);
}

void RecordManager::UpdateResourceRecord(const Number& resource) {
    CheckRank(GetRankResourceRecord(resource), kResource);
}

void RecordManager::UpdateLuckyPersonRecord(int winTimes) {
    CheckRank(GetRankLuckyPersonRecord(winTimes), kLuckyPerson);
}

void RecordManager::UpdateKillZombieRecord(int levelZombie, int typeZombie) {
    CheckRank(GetRankKillZombieRecord(levelZombie, typeZombie), kKillZombie);
}

int RecordManager::GetRankCommandRecord(int value) { return RankOf(kCommand, value); }
int RecordManager::GetRankUpgradeFactoryRecord(int value) { return RankOf(kUpgradeFactory, value); }
int RecordManager::GetRankUpgradeTankRecord(int value) { return RankOf(kUpgradeTank, value); }
int RecordManager::GetRankResourceRecord(const Number& value) { return RankOf(kResource, value); }
int RecordManager::GetRankLuckyPersonRecord(int value) { return RankOf(kLuckyPerson, value); }

// The number of factories gives ranks up to 4. From there the lowest tier adds 0 to 3 more: with
// enough factories, tier 2 gives rank 6, and tier 5 is held to 3 and gives 7.
int RecordManager::GetRankConstructionRecord(int factoryNumber, int minTier) {
    const int rank = RankOf(kConstruction, factoryNumber, kLastCountedRank);
    return rank < kLastCountedRank ? rank : rank + std::clamp(minTier, 0, kTopRank - kLastCountedRank);
}

// Looks only at the ranks of the battle's own difficulty, from the highest down, so a hard battle
// tries 5 and then 4. A type out of range is taken as the nearest difficulty.
int RecordManager::GetRankKillZombieRecord(int levelZombie, int typeZombie) {
    const Difficulty& difficulty = kDifficulties[std::clamp<int>(typeZombie, 0, kDifficulties.size() - 1)];
    for (int rank = difficulty.lastRank; rank >= difficulty.firstRank; --rank)
        if (Reaches(levelZombie, MileStone(kKillZombie, rank))) return rank;
    // When no milestone is reached, either result is no rise to CheckRank. Hard and hell battles
    // hand back the saved rank, so here the answer depends on the saved data and not on the
    // arguments alone.
    return difficulty.firstRank == 0 ? RecordsData::kNoRank : SavedRank(kKillZombie);
}

std::string RecordManager::DisplayProgressCommandRecord(int rank) { return LevelProgress(kCommand, rank); }

std::string RecordManager::DisplayProgressConstructionRecord(int rank, int value) {
    return PlainProgress(kConstruction, rank, value);
}

std::string RecordManager::DisplayProgressUpgradeFactoryRecord(int rank, int value) {
    // The int becomes a Number here, so this total is written by DisplayNumber, as that of the
    // resources is.
    return ShortProgress(kUpgradeFactory, rank, value);
}

std::string RecordManager::DisplayProgressUpgradeTankRecord(int rank, int value) {
    return ShortProgress(kUpgradeTank, rank, value);
}

std::string RecordManager::DisplayProgressResourceRecord(int rank, const Number& value) {
    return ShortProgress(kResource, rank, value);
}

std::string RecordManager::DisplayProgressLuckyPersonRecord(int rank, int value) {
    return PlainProgress(kLuckyPerson, rank, value);
}

// Finds the difficulty that the next rank belongs to. Rank 3 is not below the last normal rank, so
// it shows the hard level needed for rank 4; rank 5 shows a hell level. The top rank matches none
// and gives an empty text.
std::string RecordManager::DisplayProgressKillZombieRecord(int rank) {
    for (const Difficulty& difficulty : kDifficulties)
        if (rank < difficulty.lastRank) return LevelProgress(kKillZombie, rank, difficulty.word);
    return {};
}

}  // namespace wk
