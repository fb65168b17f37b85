/*
 * Joins three sources under one index, the mission's order in its chapter: the keys in the table
 * here, the targets from the game tables, and the player's counters from the mission data. The
 * constructor picks a chapter's row of keys, and the other methods read the target and the counter
 * afresh on each call, so nothing here goes stale when they change. A key is looked up with
 * CheckHasMission, whose result then serves as the order for the rest. Wording is left to
 * MainMissionContent.
 */
#include "missions/chapters/main_mission_chapter_base.hpp"

#include "missions/chapters/main_mission_content.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

// The targets and rewards are in the game tables, in the same order.
constexpr std::array<MainMissionChapterBase::Keys, MainMissionChapterBase::kChapterCount> kChapters{{
    // 0
    {"killZombie-0", "rescue", "buildBuilding-6", "killZombie-1", "buildBuilding-0", "buildFactory",
     "upgradeFactoryIndex-2", "upgradeFactoryIndex-0"},
    // 1
    {"rescue", "dateBeauty", "buildBuilding-5", "killZombie-0", "stealSource", "upgradeSoliders",
     "upgradeFactoryIndex-2", "upgradeFactoryIndex-0"},
    // 2
    {"killZombie-1", "buildBuilding-1", "spinFree", "upgradeFactoryIndex-2", "upgradeFactoryIndex-0", "stealSource",
     "rescue", "dateBeauty"},
    // 3
    {"upgradeFactoryIndex-2", "upgradeFactoryIndex-0", "rescue", "killZombie-2", "dateBeauty", "spinFree",
     "stealSource", "upgradeSoliders"},
    // 4
    {"buildBuilding-4", "buildBuilding-3", "buildBuilding-2", "govQuestion", "upgradeFactoryIndex-2",
     "upgradeFactoryIndex-0", "winSlotMachine", "upgradeSoliders"},
    // 5
    {"buyResource-0", "buyResource-1", "buyResource-2", "buyResource-3", "buyResource-5", "spinFree",
     "upgradeBuilding-6", "zombieHunt"},
    // 6
    {"upgradeFactoryIndex-2", "upgradeFactoryIndex-0", "spinFree", "rescue", "upgradeBuilding-6", "buyResource-4",
     "dateBeauty", "giftBeauty"},
    // 7
    {"govQuestion", "rescue", "buyResource-4", "buyResource-3", "upgradeBuilding-6", "killZombie-18", "zombieHunt",
     "dateBeauty"},
    // 8
    {"buildFactory", "winSlotMachine", "upgradeFactoryIndex-2", "upgradeFactoryIndex-0", "spinFree",
     "upgradeBuilding-0", "upgradeBuilding-1", "killZombie-19"},
    // 9
    {"buildFactory", "upgradeFactoryIndex-2", "upgradeFactoryIndex-0", "spinFree", "upgradeResHouse-2",
     "upgradeResHouse-1", "upgradeResHouse-5", "upgradeResHouse-3"},
    // 10
    {"buildFactory", "upgradeFactoryIndex-2", "upgradeFactoryIndex-0", "rescue", "upgradeFactoryIndex-3",
     "upgradeFactoryIndex-1", "winSlotMachine", "dateBeauty"},
    // 11
    {"killZombie-20", "killZombie-21", "killZombie-22", "upgradeHeavyTank", "zombieHunt", "upgradeFactoryIndex-2",
     "upgradeFactoryIndex-0", "spinFree"},
    // 12
    {"upgradeFactoryIndex-2", "upgradeFactoryIndex-0", "killZombie-26", "upgradeFactoryIndex-3", "spinFree",
     "buyResource-0", "buyResource-1", "buyResource-5"},
    // 13
    {"buildFactory", "upgradeFactoryIndex-2", "upgradeFactoryIndex-0", "spinFree", "giftBeauty", "upgradeBuilding-6",
     "buyResource-2", "winSlotMachine"},
    // 14
    {"killZombie-30", "upgradeSoliders", "dateBeauty", "buildFactory", "upgradeBuilding-0", "spinFree", "buyResource-3",
     "upgradeBuilding-6"},
    // 15
    {"killZombie-35", "upgradeHeavyTank", "upgradeBuilding-1", "zombieHunt", "upgradeFactoryIndex-2",
     "upgradeFactoryIndex-0", "giftBeauty", "buyResource-3"},
    // 16
    {"upgradeBuilding-4", "upgradeBuilding-5", "upgradeResHouse-2", "upgradeResHouse-1", "upgradeBuilding-3",
     "buildFactory", "zombieHunt", "killZombie-40"},
    // 17
    {"upgradeBuilding-6", "upgradeResHouse-5", "upgradeResHouse-3", "upgradeHeavyTank", "upgradeFactoryIndex-2",
     "upgradeFactoryIndex-0", "winSlotMachine", "killZombie-45"},
    // 18
    {"buyResource-0", "buyResource-2", "buyResource-1", "buyResource-5", "buyResource-3", "killZombie-50",
     "winSlotMachine", "upgradeFactoryIndex-10"},
}};

// The counters are indexed by order alone, without a chapter. Objects of two chapters therefore
// read the same numbers, and the result means something only for the chapter that the counters
// belong to.
int Counter(int order) { return MissionDataManager::Instance->mainData.currentMainMissionValue[order]; }

}  // namespace

// `idChapter` must be from 0 to kChapterCount - 1, as the index is not checked. The row is copied,
// but its views point to string literals, so they stay valid. The index is the parameter, not the
// member, which is initialised after missionType.
MainMissionChapterBase::MainMissionChapterBase(int idChapter)
    : missionType(kChapters[idChapter]), idChapter(idChapter) {}

// The whole key must match, number included: "killZombie-1" does not find "killZombie-18". In
// chapter 0, "buildBuilding-0" gives 4. Check for -1 before passing the result on, since the
// methods below use it as an index unchecked.
int MainMissionChapterBase::CheckHasMission(std::string_view missionName) const {
    const auto found = std::ranges::find(missionType, missionName);
    return found == missionType.end() ? -1 : static_cast<int>(found - missionType.begin());
}

TextData MainMissionChapterBase::DesText(int order) const {
    return MainMissionContent::Describe(missionType[order], MileStone(order));
}

// Pairs with the key only by position. Moving a key within its chapter without moving its entry in
// the game tables would give it another mission's target.
int MainMissionChapterBase::MileStone(int order) const {
    return PullSourceManager::commonData.mainMissionChapterStats[idChapter].elementStats[order].mileStones;
}

// A counter may run past its target, so 5 of 3 is done as well.
bool MainMissionChapterBase::IsDoneMission(int order) const { return Counter(order) >= MileStone(order); }

// The counter is shown as it stands, not cut to the target: 5 of 3 reads "5/3".
std::string MainMissionChapterBase::ProcessMission(int order) const {
    return fmt::format("{}/{}", Counter(order), MileStone(order));
}

}  // namespace wk
