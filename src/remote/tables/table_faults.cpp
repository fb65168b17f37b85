/*
 * Checks a whole set of game tables against the limits below and, when given a sound set, repairs
 * them from it. FindTableFaults and MendTables run the same Checker, without and with that set,
 * and return one line for each broken rule. List lengths come first, because the later checks look
 * rows up and compare them by index. Repairs are made in place as the checks go along, so a later
 * check sees what an earlier one has mended. The smallest repair that keeps a rule is a number, a
 * row or a whole list, depending on whether the rule concerns one row or the list together.
 */
#include "remote/tables/table_faults.hpp"

#include <algorithm>
#include <functional>
#include <span>

#include "engine/math/bound.hpp"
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
// The two minimums are floors: a longer list passes and keeps its extra rows.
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

constexpr int kMostDiamonds = 1'000'000;
constexpr int kMostChatSeconds = 3600;
constexpr float kWholePercent = 100;

// Accepts 0 up to size - 1, so an empty list has no valid index.
bool IsIndex(int index, std::ptrdiff_t size) { return index >= 0 && index < size; }

// One pass over one set of tables. Each write to `tables` depends on `sound` being there; without
// it the checks only add lines to `faults`.
class Checker {
public:
    // Without `sound`, it only finds.
    Checker(Tables& tables, const Tables* sound) : tables(tables), sound(sound) {}

    // Callable on a temporary only, since it moves the collected lines out and leaves the checker
    // spent.
    std::vector<std::string> Run() && {
        // Has to precede CheckRowCounts, which refills the rate lists that this step may clear.
        if (sound) BoundModules();
        CheckRowCounts();
        if (sound) MendNames();
        // Rows that fall back may name any of the sound set's packages.
        if (sound) PadTo(tables.listPackageReward, sound->listPackageReward);
        // Zombies are mended before CheckRounds looks their kinds up. CheckPackages may replace
        // packages but never changes their number, so package ids accepted before it stay valid.
        CheckZombies();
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
    // The sound set's counterpart of a member of these tables (of the set itself, not of one of its rows).
    template <class T>
    const T& Sound(const T& field) const {
        // Both sets have the same type, so a member's byte offset in one finds its counterpart in
        // the other. A list's rows live in the list's own allocation, where such an offset means
        // nothing; so `field` must be the member itself, not a row or a local copy.
        const auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&tables);
        return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(sound) + offset);
    }

    // Numbers outside the rows, which no row's hook sees.
    void BoundModules() {
        // These bounds are applied without adding a line to `faults`.
        Bound(tables.noAdsDiamond, 0, kMostDiamonds);
        Bound(tables.stickerPrice, 0, kMostDiamonds);
        Bound(tables.timePerMess, 0, kMostChatSeconds);
        for (auto* rates : {&tables.slotMachineRate, &tables.noFreeResearchTechRate, &tables.freeResearchTechRate}) {
            Bound(*rates, 0.0f, kWholePercent);
            // A list with no rate above 0 is emptied, so that CheckRowCounts finds it too short,
            // reports it and takes all of the sound rates.
            if (std::ranges::none_of(*rates, [](float rate) { return rate > 0; })) rates->clear();  // filled up below
        }
    }

    // A list of a fixed length is cut there; a short one is filled up from the sound set's.
    template <class Row>
    void ExpectRows(std::vector<Row>& list, int count, std::string_view name, bool isExact = true) {
        // An exact list fails when too long as well as when too short; otherwise only too short a
        // list fails.
        const bool holds = isExact ? std::ssize(list) == count : std::ssize(list) >= count;
        // A list that holds returns here untouched, even if the sound set's is longer: 65 rounds
        // stay 65 though the sound set may have 80.
        if (faults.Expect(holds, "{} needs {}{} rows", name, count, isExact ? "" : " or more") || !sound) return;
        const std::vector<Row>& rows = Sound(list);
        // Cuts only what is too long: nine slot prizes become seven, while five stay five for the
        // loop below to fill.
        if (isExact) list.resize(std::min(list.size(), static_cast<std::size_t>(count)));
        // A short open-ended list grows to the sound list's full length, not just to the minimum:
        // 55 rounds against 80 sound ones gain rows 55 to 79. Indexes past the sound list's end
        // would repeat its last row, so that list must not be empty.
        while (std::ssize(list) < std::max<std::ptrdiff_t>(count, isExact ? 0 : std::ssize(rows)))
            list.push_back(rows[std::min(list.size(), rows.size() - 1)]);
    }

    template <class Row>
    static void PadTo(std::vector<Row>& list, const std::vector<Row>& rows) {
        while (list.size() < rows.size()) list.push_back(rows[list.size()]);
    }

    template <class Row>
    void ExpectAtLeast(std::vector<Row>& list, int count, std::string_view name) {
        ExpectRows(list, count, name, false);
    }

    void ExpectIdsInOrder(auto& list, std::string_view name) {
        for (int i = 0; i < std::ssize(list); ++i) {
            // Only the id is rewritten; the row keeps its other values, because its place in the
            // list is what counts.
            if (!faults.Expect(list[i].id == i, "{}: row {} needs id {}", name, i, i) && sound) list[i].id = i;
        }
    }

    bool ExpectPackages(std::span<const int> ids, std::string_view owner) {
        // An empty list gives one fault and skips the loop.
        bool holds = faults.Expect(!ids.empty(), "{} has no reward", owner);
        for (const int id : ids) {
            // With &= the check runs for each id even after a failure, so every bad id gets its
            // own line.
            holds &=
                faults.Expect(IsIndex(id, std::ssize(tables.listPackageReward)), "{} names no package: {}", owner, id);
        }
        return holds;
    }

    // Replaces `field` with the sound set's when `holds` is false.
    template <class T>
    void OrSound(bool holds, T& field) {
        if (!holds && sound) field = Sound(field);
    }

    // Replaces each row in which `check` finds a fault with the sound row in its place, or the last.
    template <class Row, class Check>
    void EachRow(std::vector<Row>& list, Check check) {
        for (int i = 0; i < std::ssize(list); ++i) {
            // The number of lines before and after tells whether `check` found anything, so checks
            // need to return nothing.
            const std::size_t before = faults.lines.size();
            check(i, std::as_const(list[i]));
            if (faults.lines.size() == before || !sound) continue;
            const std::vector<Row>& rows = Sound(list);
            // Row 75 of a list whose sound counterpart has 60 rows becomes sound row 59. The new
            // row is not checked again: it relies on the sound set having no faults and on the
            // steps before having made room for what it names.
            list[i] = rows[std::min(static_cast<std::size_t>(i), rows.size() - 1)];
        }
    }

    // A name is shown by its word, and only the built-in names are sure to have one; the bake checks its own.
    template <class Row, class Member>
    void ExpectBuiltInNames(std::vector<Row>& list, Member name, std::string_view kind) {
        // Needs the sound set, which is why Run calls MendNames only when there is one.
        const std::vector<Row>& rows = Sound(list);
        for (int i = 0; i < std::ssize(list); ++i) {
            std::string& shown = std::invoke(name, list[i]);
            // The name may belong to any built-in row, not just the one in the same place. When it
            // matches none, the name alone is replaced and the row's numbers stay.
            if (!faults.Expect(std::ranges::count(rows, shown, name) > 0, "{} {} has a name with no word", kind, i))
                shown = std::invoke(name, rows[std::min(static_cast<std::size_t>(i), rows.size() - 1)]);
        }
    }

    void MendNames() {
        ExpectBuiltInNames(tables.listSolidersStats, &ArmiesBaseStats::nameArmy, "soldier");
        ExpectBuiltInNames(tables.listHeavyTanksStats, &ArmiesBaseStats::nameArmy, "tank");
        ExpectBuiltInNames(tables.listBeautiesStats, &BeautyStats::beautyName, "companion");
    }

    // Lists checked with ExpectRows must have exactly that many rows, and those checked with
    // ExpectAtLeast may be longer. These lengths are what lets later steps use a row's place as
    // its id.
    void CheckRowCounts() {
        ExpectRows(tables.slotMachineRate, kSlotPrizes, "slotMachineRate");
        ExpectRows(tables.freeResearchTechRate, kEnumCount<LevelCard>, "freeResearchTechRate");
        ExpectRows(tables.noFreeResearchTechRate, kEnumCount<LevelCard>, "noFreeResearchTechRate");
        ExpectRows(tables.listSolidersStats, kSoldierKinds, "listSolidersStats");
        ExpectRows(tables.listHeavyTanksStats, kTankKinds, "listHeavyTanksStats");
        // This list is nested, but it is still reached through plain members, so Sound can find
        // its counterpart.
        ExpectRows(tables.upgradeArmiesStats.upgradeHeavyTankStats.maxLevel, kTankTiers, "the tanks' maxLevel");
        ExpectAtLeast(tables.listRoundData, kMinRounds, "listRoundData");
        ExpectAtLeast(tables.listPackageReward, kMinPackages, "listPackageReward");
        ExpectRows(tables.listVideoRewardPgDatas, kVideoPackages, "listVideoRewardPgDatas");
        ExpectAtLeast(tables.listOnlineRewardStats, 1, "listOnlineRewardStats");
        ExpectRows(tables.vipRewardStats, kVipLevels, "vipRewardStats");
        ExpectAtLeast(tables.techCardStats, kEnumCount<CardTechType>, "techCardStats");
        // Adding 1 to the index makes the list reach up to and including the diamond row.
        ExpectAtLeast(tables.currencyCardStats, Index(CurrencyType::diamond) + 1, "currencyCardStats");
        ExpectAtLeast(tables.mainMissionChapterStats, 1, "mainMissionChapterStats");
        ExpectRows(tables.recordsStats, kRecords, "recordsStats");
        ExpectRows(tables.weeklyMissionStats, kWeeklyMissions, "weeklyMissionStats");
        ExpectAtLeast(tables.governmentQuesStats, 1, "governmentQuesStats");
        ExpectRows(tables.listBeautiesStats, kCompanions, "listBeautiesStats");
        ExpectRows(tables.listBeautyGiftsStats, kEnumCount<CardBeautyGiftType>, "listBeautyGiftsStats");
    }

    // Rounds name zombie kinds, so every kind needs a row.
    void CheckZombies() {
        bool holds = true;
        for (int id = 0; id < kZombieKinds; ++id) {
            // A kind may stand in either the melee or the ranged list.
            holds &= faults.Expect(FindZombieRow(tables, id) != nullptr, "zombie {} has no row", id);
        }
        // Both lists fall back together. Taking over just one could leave a kind in neither list,
        // or in both.
        OrSound(holds, static_cast<ZombiesModule&>(tables).listMelleZombiesStats);
        OrSound(holds, static_cast<ZombiesModule&>(tables).listRangeZombiesStats);
    }

    void CheckArmies() {
        auto& tanks = tables.listHeavyTanksStats;
        // Ids are put in order first, so that when mending, the ids named in the messages below
        // match the rows' places.
        ExpectIdsInOrder(tables.listSolidersStats, "listSolidersStats");
        ExpectIdsInOrder(tanks, "listHeavyTanksStats");
        bool holds = true;
        for (const HeavyTanksStats& tank : tanks) {
            holds &=
                faults.Expect(IsIndex(tank.rareLevel, kEnumCount<LevelCard>), "tank {} has no such rarity", tank.id);
        }
        // Each rarity needs at least one tank. That is a rule about the list as a whole, so a
        // fault here replaces all the tanks: swapping a single row could take away the only tank
        // of another rarity.
        for (int rarity = 0; rarity < kEnumCount<LevelCard>; ++rarity) {
            holds &= faults.Expect(std::ranges::count(tanks, rarity, &HeavyTanksStats::rareLevel) > 0, "no tank is {}",
                                   ItemCardBase::rareLevelName[rarity]);
        }
        OrSound(holds, tanks);
        faults.Expect(tables.battleFieldStats.timeCooldownStackSolider > 0, "timeCooldownStackSolider must be above 0");
        auto& newTank = tables.upgradeArmiesStats.upgradeHeavyTankStats.rewardNewTankId;
        // One unknown package id, or none at all, replaces the whole list of ids.
        OrSound(ExpectPackages(newTank, "rewardNewTankId"), newTank);
    }

    void CheckRounds() {
        EachRow(tables.listRoundData, [&](int i, const RoundData& round) {
            const auto expectKind = [&](int id) {
                // The range is tested as well as the row: a kind 25 that has a row of its own is
                // still refused, as only 0 to 19 are allowed.
                faults.Expect(IsIndex(id, kZombieKinds) && FindZombieRow(tables, id), "round {} names no zombie: {}", i,
                              id);
            };
            // The boss's id is checked in every round, so each round has to name a real kind here.
            expectKind(round.bossData.id);
            for (const TurnData& turn : round.listTurnData) {
                for (const ZombieCount& group : turn.listZombies) {
                    expectKind(group.zombieData.id);
                    // An amount of 0 is allowed.
                    faults.Expect(group.amount >= 0, "round {} has a negative amount", i);
                }
            }
            // A round must also have at least one reward, since an empty list counts as a fault.
            ExpectPackages(round.rewardRoundIds, fmt::format("round {}", i));
        });
    }

    void CheckConstruction() {
        const FactoriesStats& factories = tables.factoriesStats;
        for (const auto& tier : factories.tierStats) {
            // The cycle time is taken at the tier's own maxLevel[0], so raising that level can
            // break this rule even when the times themselves have not changed.
            const float fastest = factories.TimeAt(tier.maxLevel[0]);
            faults.Expect(fastest > 0, "a factory's cycle must take time at speed level {}", tier.maxLevel[0]);
        }
        const ResourceStatsDefault* houses[] = {&tables.speedUpResStats, &tables.bloodResStats,
                                                &tables.protectResStats};
        for (const ResourceStatsDefault* house : houses) {
            faults.Expect(house->upgradedCapaPercentage > 0 && house->deltaResDecrease > 0,
                          "a resource house's divisor and drain must be above 0");
            // The upper limit is strict: 16,777,215 passes and 16,777,216 does not.
            faults.Expect(house->defaultResCapacity > 0 && house->defaultResCapacity < kExactInFloat,
                          "a resource house's capacity must be above 0 and below {}", kExactInFloat);
        }
    }

    void CheckPackages() {
        EachRow(tables.listPackageReward, [&](int i, const CardPackage& package) {
            // A package must hold at least one card, and a fault in any card replaces the package
            // as a whole.
            faults.Expect(package.CardCount() > 0, "package {} is empty", i);
            for (const CardRow& card : package.listHeavyTankCard) {
                // In tank and companion cards the coefficient serves as an id, here 0 to 8, and is
                // turned into an int before the test.
                faults.Expect(IsIndex(ToInt(card.coefficientValue), kTankKinds), "package {} names no tank", i);
            }
            for (const CardRow& card : package.listBeautyCard) {
                faults.Expect(IsIndex(ToInt(card.coefficientValue), kCompanions), "package {} names no companion", i);
            }
        });
    }

    void CheckRewards() {
        // Pointers to the members are used because OrSound works out the sound value from the
        // field's address; looping over copies of the ids would break that.
        for (int* id : {&tables.dailyRewardId, &tables.weeklyRewardId, &tables.notiRewardId}) {
            const std::string_view name = id == &tables.dailyRewardId    ? "dailyRewardId"
                                          : id == &tables.weeklyRewardId ? "weeklyRewardId"
                                                                         : "notiRewardId";
            OrSound(ExpectPackages({{*id}}, name), *id);
        }
        auto& normalIds = tables.dailyMissionRewardStats.listNormalIds;
        OrSound(ExpectPackages(normalIds, "listNormalIds"), normalIds);
        EachRow(tables.listVideoRewardPgDatas,
                [&](int, const VideoRewardCardPackage& video) { ExpectPackages({{video.cardPackageId}}, "a video"); });
        EachRow(tables.vipRewardStats, [&](int, const VIPReward& vip) {
            // Messages name the level by the row's own vipOrder, not by its place in the list.
            const std::string name = fmt::format("VIP level {}", vip.vipOrder);
            ExpectPackages(vip.vipDailyReward, name);
            ExpectPackages(vip.vipReward, name);
            for (const BuffStats& buff : vip.buffsStats) {
                faults.Expect(IsIndex(buff.id, kBuffKinds), "{} names no buff: {}", name, buff.id);
            }
        });
    }

    void CheckMissions() {
        EachRow(tables.mainMissionChapterStats, [&](int i, const MainMissionChapterStats& chapter) {
            const std::string name = fmt::format("chapter {}", i);
            // A wrong number of missions, or one mission with an unknown package, replaces the
            // whole chapter, so a chapter never mixes built-in and downloaded missions.
            faults.Expect(std::ssize(chapter.elementStats) == kMissionsInChapter, "{} needs {} rows", name,
                          kMissionsInChapter);
            ExpectPackages(chapter.completeMissionRewards, name);
            for (const auto& mission : chapter.elementStats) ExpectPackages(mission.rewards, "a mission of " + name);
        });
        EachRow(tables.recordsStats,
                [&](int, const RecordsStats& record) { ExpectPackages(record.idReward, "a record"); });
        EachRow(tables.weeklyMissionStats, [&](int, const WeeklyMissionStats& mission) {
            ExpectPackages({{mission.rewardId}}, "a weekly mission");
            // A target of 0 is refused along with negative ones.
            faults.Expect(mission.milestones > 0, "a weekly mission's target must be above 0");
        });
    }

    void CheckCompanions() {
        ExpectIdsInOrder(tables.listBeautiesStats, "listBeautiesStats");
        ExpectIdsInOrder(tables.listBeautyGiftsStats, "listBeautyGiftsStats");
        // The list has exactly 43 rows by now when mending, so a faulty companion is replaced by
        // the sound one with the same id.
        EachRow(tables.listBeautiesStats, [&](int, const BeautyStats& beauty) {
            faults.Expect(IsIndex(beauty.buffId, kBuffKinds), "companion {} names no buff", beauty.id);
        });
    }

    // The set being checked, changed in place when mending. It belongs to the caller and must
    // outlive the checker.
    Tables& tables;
    // Null when the checker is only to find faults.
    const Tables* sound;
    TableFaults faults;
};

}  // namespace

std::vector<std::string> FindTableFaults(const FirebaseCommonData& tables) {
    // Checker takes tables that it may write to, so the caller's const set is copied to match.
    FirebaseCommonData copy = tables;
    return Checker(copy, nullptr).Run();
}

std::vector<std::string> MendTables(FirebaseCommonData& tables, const FirebaseCommonData& sound) {
    return Checker(tables, &sound).Run();
}

// The pointer leads into the tables' own lists, so it holds only until they change. The melee list
// is searched first and wins if an id stands in both; within a list the first match counts.
const BaseZombiesStats* FindZombieRow(const ZombiesModule& tables, int id) {
    const auto melee = std::ranges::find(tables.listMelleZombiesStats, id, &BaseZombiesStats::id);
    if (melee != tables.listMelleZombiesStats.end()) return &*melee;
    const auto ranged = std::ranges::find(tables.listRangeZombiesStats, id, &BaseZombiesStats::id);
    return ranged != tables.listRangeZombiesStats.end() ? &*ranged : nullptr;
}

}  // namespace wk
