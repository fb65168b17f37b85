/*
 * Keeps the working army that is derived from the saved records: soldier rows at their levels, the
 * wall, and the owned tanks with their stats. When the buffs are ready, the saved data is repaired
 * and all of this is rebuilt from it. A tank goes by two numbers: its order is its index in the
 * saved list, which the line-up stores, and its position is its place in the sorted working list.
 * Sorting can change positions but not orders, and raises listHeavyTankUpdateVer.
 */
#include "battle/army/battle_data_manager.hpp"

#include <algorithm>
#include <tuple>

#include "battle/data/heavy_tank_card.hpp"
#include "chat/connection/photon_chat_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/util/master.hpp"
#include "missions/weekly/weekly_mission_control.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {
namespace {

const ArmiesModule& tables = PullSourceManager::commonData;

// Far above any table's cap, which a later balance may lower without taking levels away.
constexpr int kHighestLevel = 100'000;
// The drawn index is used as the rarity, so the order of the rates matters.
constexpr std::array kRecruitRates{88.0f, 11.0f, 1.0f};

bool IsKnown(const std::shared_ptr<HeavyTankData>& tank) { return tank && HeavyTankCard::FindStats(tank->id); }

}  // namespace

void BattleDataManager::OnCreate() {
    // Power includes the buffs, so the army is built once they are all there.
    BuffManager::OnAllBuffsReady.Add(this, [this] { InitStatsAllArmies(); });
    for (Buff* buff : {&BuffManager::IncreaseTankAttack, &BuffManager::IncreaseTankDef, &BuffManager::IncreaseTankHP,
                       &BuffManager::IncreaseTankStats})
        buff->OnBuffTotalChange.Add(this, [this] { ActionOnBuffTankChange(); });
    GameController::OnResetLocalGame.Add(this, [this] { OnResetGame(); });
    SubscribeRadar();
}

// Drops the working tanks only; the soldier rows, the wall and the rarity lists are replaced at
// the next InitStatsAllArmies.
void BattleDataManager::OnResetGame() {
    listAllInforOfHeavyTank.clear();
    listHeavyTankUpdateVer = 0;
}

void BattleDataManager::InitStatsAllArmies() {
    // Comes first, because the levels and tiers used below must already be in range.
    RepairArmy();
    // A fresh copy each time, since UpgradeSoliderLv adds to the row and a rebuild would otherwise
    // stack the levels.
    listSolidersStats = tables.listSolidersStats;
    for (SoldierStats& soldier : listSolidersStats)
        soldier.UpgradeSoliderLv(std::max(data.listUpgradedSolidersLevel[soldier.id], 0));

    listAllInforOfHeavyTank.clear();
    // Skipped entries still use up their number: if entry 1 is of an unknown kind, the tanks
    // around it keep orders 0 and 2, which the saved line-up refers to.
    for (int order = 0; order < std::ssize(data.listHeavyTanksData); ++order) {
        const auto& tank = data.listHeavyTanksData[order];
        if (IsKnown(tank)) listAllInforOfHeavyTank.emplace_back(TankOrder{order}, tank);
    }
    SortListInforTank();
    wallStats = tables.wallStats;
    InitListRandomTierTank();
}

// A pulled record may hold anything. A tank of an unknown kind stays in it, for the version that knows the kind.
void BattleDataManager::RepairArmy() {
    for (int& level : data.listUpgradedSolidersLevel) level = std::clamp(level, BattleData::kLocked, kHighestLevel);
    for (int& id : data.listOrderSolidersInBattle)
        if (id < 0 || id >= std::ssize(tables.listSolidersStats)) id = BattleData::kEmptySlot;

    const auto& tanks = data.listHeavyTanksData;
    for (const auto& tank : tanks) {
        if (!IsKnown(tank)) continue;
        tank->tier = std::clamp(tank->tier, 0, tierTankTotal - 1);
        tank->level = std::clamp(tank->level, 0, kHighestLevel);
    }

    // Set before the line-up is rebuilt, since it limits how many tanks fit.
    data.slotHeavyTanks = std::clamp(data.slotHeavyTanks, 1, maxHeavyTankSlot);
    std::vector<int>& lineUp = data.listOrderHeavyTanksInBattle;
    // Walks the old line-up while filling the emptied one, keeping the first valid entries in
    // their sequence. With two slots and tanks 0 to 3 owned, {3, 3, 9, 1, 0} becomes {3, 1}: the
    // second 3 is a duplicate, 9 is not owned, and 0 finds no slot.
    for (const int order : std::exchange(lineUp, {})) {
        const bool isOwned = order >= 0 && order < std::ssize(tanks) && IsKnown(tanks[order]);
        if (isOwned && std::ssize(lineUp) < data.slotHeavyTanks && std::ranges::count(lineUp, order) == 0)
            lineUp.push_back(order);
    }
    data.attackableZombie = std::clamp(data.attackableZombie, 0, kHighestLevel);
}

SoldierStats& BattleDataManager::GetSoliderStats(int id) {
    Require(id >= 0 && id < std::ssize(listSolidersStats), "no such soldier");
    return listSolidersStats[id];
}

const HeavyTanksStats& BattleDataManager::GetHeavyTankStats(TankOrder order) const {
    return listAllInforOfHeavyTank[Index(PositionOf(order))].fullStats;
}

// The meaning of order depends on the type: a soldier's id, or a tank's index in the saved list.
const ArmiesBaseStats& BattleDataManager::GetArmiesStats(int order, ArmiesType armiesType) {
    if (armiesType == ArmiesType::solider) return GetSoliderStats(order);
    return GetHeavyTankStats(TankOrder{order});
}

GunStats BattleDataManager::GetGunStats() { return tables.gunStats; }

// The lowest level decides, so one kind that lags behind makes this false.
bool BattleDataManager::IsAllSoldierMaxLevel() {
    return std::ranges::min(Instance->data.listUpgradedSolidersLevel) >=
           tables.upgradeArmiesStats.upgradeSoldierStats.maxLevel;
}

// The reference holds until the working list is next sorted, extended or cleared; after a sort it
// may name another tank.
AllInforHeavyTank& BattleDataManager::TankAt(TankPosition inforListOrder) {
    const int index = Index(inforListOrder);
    Require(index >= 0 && index < std::ssize(listAllInforOfHeavyTank), "no tank at that position");
    return listAllInforOfHeavyTank[index];
}

TankPosition BattleDataManager::PositionOf(TankOrder order) const {
    const auto found = std::ranges::find(listAllInforOfHeavyTank, order, &AllInforHeavyTank::order);
    Require(found != listAllInforOfHeavyTank.end(), "no tank has that order");
    return static_cast<TankPosition>(found - listAllInforOfHeavyTank.begin());
}

// The line-up holds orders, so the position is translated first.
bool BattleDataManager::CheckInBattle(TankPosition inforListOrder) {
    const TankOrder order = Instance->TankAt(inforListOrder).order;
    return std::ranges::count(Instance->data.listOrderHeavyTanksInBattle, Index(order)) > 0;
}

// True only for the call that opens the kind; an unknown id or a kind already open gives false.
bool BattleDataManager::UnlockSoldier(int id) {
    if (id < 0 || id >= std::ssize(listSolidersStats) || id >= std::ssize(data.listUpgradedSolidersLevel)) return false;
    int& level = data.listUpgradedSolidersLevel[id];
    if (level != BattleData::kLocked) return false;
    // The working row of a locked kind stands at the first level already.
    level = 0;
    return true;
}

void BattleDataManager::AddHeavyTankData(int id) {
    const HeavyTanksStats* row = HeavyTankCard::FindStats(id);
    if (!row) return;
    const auto tank = std::make_shared<HeavyTankData>(
        HeavyTankData{.id = id, .tier = TierForRareLevel(row->rareLevel), .isNew = true});
    // Taken before the record is appended, so it is the index the record is about to get: with
    // four saved tanks, the new one has order 4. The saved list and the working list then share
    // one record.
    const auto order = static_cast<TankOrder>(data.listHeavyTanksData.size());
    data.listHeavyTanksData.push_back(tank);
    listAllInforOfHeavyTank.emplace_back(order, tank);
    SortListInforTank();

    // The tutorial has the player put the first tank into the line-up by hand.
    const bool joins = std::ssize(data.listOrderHeavyTanksInBattle) < data.slotHeavyTanks &&
                       TutorialDataManager::Instance->CheckTut(TutorialData::changeHeroTeam);
    if (joins) data.listOrderHeavyTanksInBattle.push_back(Index(order));
    // The listener gets the order only if the tank joined the line-up.
    OnCollectHeavyTank(*tank, joins ? std::optional(order) : std::nullopt);
    if (row->rareLevel > 0) PhotonChatManager::SendInforCollectHeroToPublicChannel(id);
    WeeklyMissionControl::CollectTankWeekly();
    GAManager::TrackGetHeavyTank(id);
}

// Keeps the tier but clears the record of what was spent, so a caller that pays it back must read
// it beforehand.
void BattleDataManager::ResetTank(TankPosition inforListOrder) {
    AllInforHeavyTank& tank = TankAt(inforListOrder);
    tank.data->level = 0;
    tank.data->totalUpgradeMoney = {};
    // Has to precede the sort, which compares power; after the sort this reference may name
    // another tank.
    tank.UpdateStats();
    SortListInforTank();
}

// Compares level, then tier, then power, highest first. Order sits on opposite sides of the two
// tuples, which turns its direction round and leaves no ties.
void BattleDataManager::SortListInforTank() {
    std::ranges::sort(listAllInforOfHeavyTank, [](const AllInforHeavyTank& a, const AllInforHeavyTank& b) {
        // Of two equals, the older comes first.
        return std::tie(a.data->level, a.data->tier, a.Power, b.order) >
               std::tie(b.data->level, b.data->tier, b.Power, a.order);
    });
    ++listHeavyTankUpdateVer;
}

// Only the power depends on buffs. The list is not sorted again, so positions held elsewhere keep
// their meaning, and listeners hear of the change after all tanks are updated.
void BattleDataManager::ActionOnBuffTankChange() {
    for (AllInforHeavyTank& tank : listAllInforOfHeavyTank) tank.UpdatePower();
    OnBuffTankChange();
}

// Starts from empty lists, so a rebuild does not enter an id twice. A row's rareLevel is used as
// an index unchecked and must be in range.
void BattleDataManager::InitListRandomTierTank() {
    listRandomTankId = {};
    for (const HeavyTanksStats& row : tables.listHeavyTanksStats) listRandomTankId[row.rareLevel].push_back(row.id);
}

// A draw above RARE is brought down to it before a tank of that rarity is picked.
int BattleDataManager::GetRandomIdTank() const {
    return RandomHeavyTankType(std::min(Master::RandomRate(kRecruitRates), Index(LevelCard::RARE)));
}

int BattleDataManager::RandomHeavyTankType(int rareLevel) const {
    Require(rareLevel >= 0 && rareLevel < std::ssize(listRandomTankId), "no such rarity");
    return Master::RandomInList(listRandomTankId[rareLevel]);
}

}  // namespace wk
