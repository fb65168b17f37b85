#include "remote/tables/table_faults.hpp"

#include <algorithm>
#include <span>

#include "engine/math/scalar.hpp"

namespace wk {
namespace {

using Tables = FirebaseCommonData;

// What the code, the art and the saved records have room for.
constexpr int kSlotPrizes = 7;
constexpr int kSoldierKinds = 9;
constexpr int kTankKinds = 9;
constexpr int kTankTiers = 16;
constexpr int kZombieKinds = 20;
constexpr int kMinRounds = 60;
constexpr int kMinPackages = 71;
constexpr int kVideoPackages = 2;
constexpr int kVipLevels = 12;
constexpr int kBuffKinds = 22;
constexpr int kMissionsInChapter = 8;
constexpr int kRecords = 7;
constexpr int kWeeklyMissions = 20;
constexpr int kCompanions = 43;
// A Number made from an int is exact only below this.
constexpr int kExactInFloat = 1 << 24;

bool IsIndex(int index, std::ptrdiff_t size) { return index >= 0 && index < size; }

class Checker {
public:
    explicit Checker(const Tables& tables) : tables(tables) {}

    std::vector<std::string> Run() && {
        CheckRowCounts();
        CheckArmies();
        CheckRounds();
        CheckConstruction();
        CheckPackages();
        CheckRewards();
        CheckMissions();
        CheckCompanions();
        return std::move(faults.lines);
    }

private:
    void ExpectRows(const auto& list, int count, std::string_view name) {
        faults.Expect(std::ssize(list) == count, "{} needs {} rows", name, count);
    }

    void ExpectAtLeast(const auto& list, int count, std::string_view name) {
        faults.Expect(std::ssize(list) >= count, "{} needs {} or more rows", name, count);
    }

    void ExpectIdsInOrder(const auto& list, std::string_view name) {
        for (int i = 0; i < std::ssize(list); ++i) faults.Expect(list[i].id == i, "{}: row {} needs id {}", name, i, i);
    }

    void ExpectPackages(std::span<const int> ids, std::string_view owner) {
        faults.Expect(!ids.empty(), "{} has no reward", owner);
        for (const int id : ids) {
            faults.Expect(IsIndex(id, std::ssize(tables.listPackageReward)), "{} names no package: {}", owner, id);
        }
    }

    void CheckRowCounts() {
        ExpectRows(tables.slotMachineRate, kSlotPrizes, "slotMachineRate");
        ExpectRows(tables.freeResearchTechRate, kEnumCount<LevelCard>, "freeResearchTechRate");
        ExpectRows(tables.noFreeResearchTechRate, kEnumCount<LevelCard>, "noFreeResearchTechRate");
        ExpectRows(tables.listSolidersStats, kSoldierKinds, "listSolidersStats");
        ExpectRows(tables.listHeavyTanksStats, kTankKinds, "listHeavyTanksStats");
        ExpectRows(tables.upgradeArmiesStats.upgradeHeavyTankStats.maxLevel, kTankTiers, "the tanks' maxLevel");
        ExpectAtLeast(tables.listRoundData, kMinRounds, "listRoundData");
        ExpectAtLeast(tables.listPackageReward, kMinPackages, "listPackageReward");
        ExpectRows(tables.listVideoRewardPgDatas, kVideoPackages, "listVideoRewardPgDatas");
        ExpectAtLeast(tables.listOnlineRewardStats, 1, "listOnlineRewardStats");
        ExpectRows(tables.vipRewardStats, kVipLevels, "vipRewardStats");
        ExpectAtLeast(tables.techCardStats, kEnumCount<CardTechType>, "techCardStats");
        ExpectAtLeast(tables.currencyCardStats, Index(CurrencyType::diamond) + 1, "currencyCardStats");
        ExpectAtLeast(tables.mainMissionChapterStats, 1, "mainMissionChapterStats");
        ExpectRows(tables.recordsStats, kRecords, "recordsStats");
        ExpectRows(tables.weeklyMissionStats, kWeeklyMissions, "weeklyMissionStats");
        ExpectAtLeast(tables.governmentQuesStats, 1, "governmentQuesStats");
        ExpectRows(tables.listBeautiesStats, kCompanions, "listBeautiesStats");
        ExpectRows(tables.listBeautyGiftsStats, kEnumCount<CardBeautyGiftType>, "listBeautyGiftsStats");
    }

    void CheckArmies() {
        const auto& tanks = tables.listHeavyTanksStats;
        ExpectIdsInOrder(tables.listSolidersStats, "listSolidersStats");
        ExpectIdsInOrder(tanks, "listHeavyTanksStats");
        for (const HeavyTanksStats& tank : tanks) {
            faults.Expect(IsIndex(tank.rareLevel, kEnumCount<LevelCard>), "tank {} has no such rarity", tank.id);
        }
        for (int rarity = 0; rarity < kEnumCount<LevelCard>; ++rarity) {
            faults.Expect(std::ranges::count(tanks, rarity, &HeavyTanksStats::rareLevel) > 0, "no tank is {}",
                          ItemCardBase::rareLevelName[rarity]);
        }
        faults.Expect(tables.battleFieldStats.timeCooldownStackSolider > 0, "timeCooldownStackSolider must be above 0");
        ExpectPackages(tables.upgradeArmiesStats.upgradeHeavyTankStats.rewardNewTankId, "rewardNewTankId");
    }

    void CheckRounds() {
        for (int i = 0; i < std::ssize(tables.listRoundData); ++i) {
            const RoundData& round = tables.listRoundData[i];
            const auto expectKind = [&](int id) {
                faults.Expect(IsIndex(id, kZombieKinds) && FindZombieRow(tables, id), "round {} names no zombie: {}", i,
                              id);
            };
            expectKind(round.bossData.id);
            for (const TurnData& turn : round.listTurnData) {
                for (const ZombieCount& group : turn.listZombies) {
                    expectKind(group.zombieData.id);
                    faults.Expect(group.amount >= 0, "round {} has a negative amount", i);
                }
            }
            ExpectPackages(round.rewardRoundIds, fmt::format("round {}", i));
        }
    }

    void CheckConstruction() {
        const FactoriesStats& factories = tables.factoriesStats;
        for (const auto& tier : factories.tierStats) {
            const float fastest = factories.TimeAt(tier.maxLevel[0]);
            faults.Expect(fastest > 0, "a factory's cycle must take time at speed level {}", tier.maxLevel[0]);
        }
        const ResourceStatsDefault* houses[] = {&tables.speedUpResStats, &tables.bloodResStats,
                                                &tables.protectResStats};
        for (const ResourceStatsDefault* house : houses) {
            faults.Expect(house->upgradedCapaPercentage > 0 && house->deltaResDecrease > 0,
                          "a resource house's divisor and drain must be above 0");
            faults.Expect(house->defaultResCapacity > 0 && house->defaultResCapacity < kExactInFloat,
                          "a resource house's capacity must be above 0 and below {}", kExactInFloat);
        }
    }

    void CheckPackages() {
        for (int i = 0; i < std::ssize(tables.listPackageReward); ++i) {
            const CardPackage& package = tables.listPackageReward[i];
            faults.Expect(package.CardCount() > 0, "package {} is empty", i);
            for (const CardRow& card : package.listHeavyTankCard) {
                faults.Expect(IsIndex(ToInt(card.coefficientValue), kTankKinds), "package {} names no tank", i);
            }
            for (const CardRow& card : package.listBeautyCard) {
                faults.Expect(IsIndex(ToInt(card.coefficientValue), kCompanions), "package {} names no companion", i);
            }
        }
    }

    void CheckRewards() {
        ExpectPackages({{tables.dailyRewardId}}, "dailyRewardId");
        ExpectPackages({{tables.weeklyRewardId}}, "weeklyRewardId");
        ExpectPackages({{tables.notiRewardId}}, "notiRewardId");
        ExpectPackages(tables.dailyMissionRewardStats.listNormalIds, "listNormalIds");
        for (const auto& video : tables.listVideoRewardPgDatas) ExpectPackages({{video.cardPackageId}}, "a video");
        for (const VIPReward& vip : tables.vipRewardStats) {
            const std::string name = fmt::format("VIP level {}", vip.vipOrder);
            ExpectPackages(vip.vipDailyReward, name);
            ExpectPackages(vip.vipReward, name);
            for (const BuffStats& buff : vip.buffsStats) {
                faults.Expect(IsIndex(buff.id, kBuffKinds), "{} names no buff: {}", name, buff.id);
            }
        }
    }

    void CheckMissions() {
        for (int i = 0; i < std::ssize(tables.mainMissionChapterStats); ++i) {
            const MainMissionChapterStats& chapter = tables.mainMissionChapterStats[i];
            const std::string name = fmt::format("chapter {}", i);
            ExpectRows(chapter.elementStats, kMissionsInChapter, name);
            ExpectPackages(chapter.completeMissionRewards, name);
            for (const auto& mission : chapter.elementStats) ExpectPackages(mission.rewards, "a mission of " + name);
        }
        for (const RecordsStats& record : tables.recordsStats) ExpectPackages(record.idReward, "a record");
        for (const WeeklyMissionStats& mission : tables.weeklyMissionStats) {
            ExpectPackages({{mission.rewardId}}, "a weekly mission");
            faults.Expect(mission.milestones > 0, "a weekly mission's target must be above 0");
        }
    }

    void CheckCompanions() {
        ExpectIdsInOrder(tables.listBeautiesStats, "listBeautiesStats");
        ExpectIdsInOrder(tables.listBeautyGiftsStats, "listBeautyGiftsStats");
        for (const BeautyStats& beauty : tables.listBeautiesStats) {
            faults.Expect(IsIndex(beauty.buffId, kBuffKinds), "companion {} names no buff", beauty.id);
        }
    }

    const Tables& tables;
    TableFaults faults;
};

}  // namespace

std::vector<std::string> FindTableFaults(const FirebaseCommonData& tables) { return Checker(tables).Run(); }

const BaseZombiesStats* FindZombieRow(const ZombiesModule& tables, int id) {
    const auto melee = std::ranges::find(tables.listMelleZombiesStats, id, &BaseZombiesStats::id);
    if (melee != tables.listMelleZombiesStats.end()) return &*melee;
    const auto ranged = std::ranges::find(tables.listRangeZombiesStats, id, &BaseZombiesStats::id);
    return ranged != tables.listRangeZombiesStats.end() ? &*ranged : nullptr;
}

}  // namespace wk
