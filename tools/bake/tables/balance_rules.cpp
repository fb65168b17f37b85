/*
 * Checks the game's balance tables against what the story, the screens and the battle model need
 * from them. FindBrokenRules runs the structural check first and builds a Rules object only when
 * that finds nothing, because the rules index into the tables without looking. Rules::Run then
 * goes through one group of rules after another. Each rule is an Expect with a message, so one run
 * reports many broken rules instead of stopping at the first.
 */
#include "bake/tables/balance_rules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>

#include "bake/tables/balance_table.hpp"
#include "bake/tables/battle_estimate.hpp"
#include "bake/tables/factory_prices.hpp"
#include "battle/army/battle_data_manager.hpp"
#include "engine/math/scalar.hpp"
#include "events/slots/slot_machine_draw.hpp"
#include "remote/tables/table_faults.hpp"

namespace wk::bake {
namespace {

using Tables = FirebaseCommonData;

// What a new player has, and what the code charges.
constexpr int kStartingGold = 10'000;
constexpr int kStartingSoldiers = 10;
constexpr int kFirstLevelExp = 150;
constexpr int kNewTankTier = 2;  // of an R tank, the one kind that the story fuses
// The story rules below speak of tier 2 for R tanks. Should the battle code map rarity 0 to
// another tier, this stops the build instead of letting them test the wrong one.
static_assert(BattleDataManager::TierForRareLevel(0) == kNewTankTier);
// CheckZombie multiplies a zombie's strength by this to get the hardest case.
constexpr int kHellFactor = 20;

// These index typeUpgradeGoldCoeff and are the same kinds as the digits 0 and 2 in kMissionKinds.
constexpr int kSpeed = 0;
constexpr int kGold = 2;
constexpr int kOpeningLevels = 5;  // of speed and of gold

// What each mission counts, where it matters here: Build a building, Kill (win one round), buy Factories, Soldier
// levels, Heavy-tank levels, or the levels of factory upgrade kind 0 to 3.
constexpr std::string_view kMissionKinds[] = {
    "K.BKBF20", "..BK.S20", "KB.20...", "20.K...S", "BBB.20.S", "........", "20......",
    ".....K..", "F.20...K", "F20.....", "F20.31..", "KKKH.20.", "20K3....", "F20.....",
    "KS.F....", "KH..20..", ".....F.K", "...H20.K", ".....K..",
};

bool IsWhole(float value) { return value == std::trunc(value); }
// A coefficient that is whole and below 1000: 250 passes, 2.5 and 1250 do not.
bool IsPlain(ShortCutNumber number) { return IsWhole(number.coeff) && number.coeff < 1000; }
// Looks for a neighbour that is not larger, so equal values fail as well: 1, 3, 3 does not rise. A
// list with fewer than two values does.
bool Rises(const auto& list) { return std::ranges::adjacent_find(list, std::greater_equal()) == std::end(list); }
float Sum(const std::vector<float>& list) { return std::accumulate(list.begin(), list.end(), 0.0f); }

bool StartsWith(const CardPackage& package, CurrencyType type) {
    // A package that holds tech cards as well does not count, even if its first currency card is
    // of the right type.
    return package.listTechCards.empty() && !package.listCurrencyCards.empty() &&
           package.listCurrencyCards[0].currencyType == type;
}

bool IsAllVeryRareTech(const CardPackage& package) {
    const auto count = std::ranges::count(package.listTechCards, LevelCard::VERYRARE, &CardRow::level);
    // Compared with the count of the whole package, not of the tech list, so that one card of
    // another kind is enough to fail it.
    return std::cmp_equal(count, package.CardCount());
}

float Diamonds(const CardPackage& package) {
    float total = 0;
    for (const CurrencyCardRow& card : package.listCurrencyCards) {
        if (card.currencyType == CurrencyType::diamond) total += card.coefficientValue;
    }
    return total;
}

// Runs only on tables in which FindTableFaults found nothing, so it may index freely.
class Rules : TableFaults {
public:
    // Keeps a reference, so the tables must outlive the object.
    explicit Rules(const Tables& tables) : tables(tables) {}

    // Callable on a temporary alone, because it moves the collected messages out and leaves the
    // object spent.
    std::vector<std::string> Run() && {
        // The story rules index chapters by number and walk kMissionKinds beside them, so they are
        // skipped when the chapter count differs. The other rules do not need the story and run
        // either way.
        if (Expect(tables.mainMissionChapterStats.size() == std::size(kMissionKinds), "the story has 19 chapters")) {
            CheckMissionTargets();
            CheckStoryTanks();
            CheckStoryRewards();
        }
        CheckStoryBuildings();
        CheckOpening();
        CheckFactories();
        CheckFixedPackages();
        CheckCards();
        CheckTankLevels();
        CheckArmyPrices();
        CheckRounds();
        CheckFirstBattles();
        CheckRecords();
        CheckCompanions();
        CheckChances();
        Expect(tables.noAdsDiamond == 10, "noAdsDiamond must be the 10 diamonds that the story hands out for it");
        Expect(tables.governmentQuesStats.size() >= 20, "the quiz needs 20 or more questions");
        return std::move(lines);
    }

private:
    const CardPackage& Package(int id) const { return tables.listPackageReward[id]; }
    const MainMissionChapterStats& Chapter(int chapter) const { return tables.mainMissionChapterStats[chapter]; }
    // The number that a mission asks the player to reach.
    int Target(int chapter, int mission) const { return Chapter(chapter).elementStats[mission].mileStones; }

    // A target that one new factory, soldier kind or tank can meet is never out of reach.
    int HighestTarget(char kind) const {
        const UpgradeArmiesStats& armies = tables.upgradeArmiesStats;
        switch (kind) {
            case 'B':
            case 'K': return 1;
            // Two, because the opening buys two factories, in slots 0 and 1.
            case 'F': return 2;
            case 'S': return armies.upgradeSoldierStats.maxLevel;
            // The lowest cap that matters: the story's own tank is of this tier, and a target
            // above its maximum would need another tank.
            case 'H': return armies.upgradeHeavyTankStats.maxLevel[kNewTankTier];
            // No upper limit here, yet the target must still be above 0.
            case '.': return std::numeric_limits<int>::max();
            // The digits 0 to 3 index the upgrade kinds of the first factory tier: '2' reads
            // maxLevel[2].
            default: return tables.factoriesStats.tierStats[0].maxLevel[kind - '0'];
        }
    }

    void CheckMissionTargets() {
        for (int chapter = 0; chapter < std::ssize(kMissionKinds); ++chapter) {
            for (int mission = 0; mission < std::ssize(kMissionKinds[chapter]); ++mission) {
                const int target = Target(chapter, mission);
                // For example, an 'F' mission accepts 1 or 2, and a target of 3 is reported.
                Expect(target > 0 && target <= HighestTarget(kMissionKinds[chapter][mission]),
                       "chapter {}, mission {}: the target {} cannot be met", chapter, mission, target);
            }
        }
        // Matches the first row of kMissionKinds, "K.BKBF20": the F mission wants two factories,
        // and the last two want five levels each of gold (2) and speed (0). These must be exact,
        // since the opening does that much and no more.
        constexpr std::array kOpeningTargets = {1, 1, 1, 1, 1, 2, kOpeningLevels, kOpeningLevels};
        for (int mission = 0; mission < std::ssize(kOpeningTargets); ++mission) {
            Expect(Target(0, mission) == kOpeningTargets[mission], "chapter 0, mission {}: the opening does exactly {}",
                   mission, kOpeningTargets[mission]);
        }
        for (int mission = 0; mission < 5; ++mission) {
            Expect(Target(1, mission) == 1, "chapter 1, mission {}: the story does this once", mission);
        }
    }

    void AddTanks(std::span<const int> packages, std::vector<int>& tanks) const {
        for (const int id : packages) {
            // A tank card carries the tank's index in its coefficientValue. Duplicates are kept,
            // since the callers count them.
            for (const CardRow& card : Package(id).listHeavyTankCard) tanks.push_back(ToInt(card.coefficientValue));
        }
    }

    void AddTanks(const MainMissionChapterStats& chapter, std::vector<int>& tanks) const {
        // Mission rewards come before the chapter's final ones. The callers test the list's size
        // and whether all its tanks are equal, so no rule hangs on the order within a chapter.
        for (const auto& mission : chapter.elementStats) AddTanks(mission.rewards, tanks);
        AddTanks(chapter.completeMissionRewards, tanks);
    }

    // The story lines up the first tank, and later fuses the first three in the list: three of one tier, and the
    // screen lists the others too.
    void CheckStoryTanks() {
        const auto tier = [this](int tank) {
            return BattleDataManager::TierForRareLevel(tables.listHeavyTanksStats[tank].rareLevel);
        };
        std::vector<int> tanks;
        AddTanks(Chapter(0), tanks);
        // The size is tested first, so tanks[0] is not read from an empty list.
        Expect(tanks.size() == 1 && tier(tanks[0]) == kNewTankTier, "chapter 0 must give exactly one R tank of tier {}",
               kNewTankTier);
        // Adds to the tank of chapter 0, so chapter 1 must bring exactly two more of the same.
        AddTanks(Chapter(1), tanks);
        Expect(tanks.size() == 3 && std::ranges::count(tanks, tanks[0]) == 3 && tier(tanks[0]) == kNewTankTier,
               "chapters 0 and 1 must give three tanks of one kind and tier {} and no other", kNewTankTier);

        // Tanks from other rewards that a player can collect by then. A single one would join the
        // list on the fusion screen and upset the count of three, so none of these packages may
        // hold any.
        std::vector<int> strays;
        AddTanks({{1, 2, 21, 23, 51, 53, 54, 61, 66, tables.notiRewardId}}, strays);
        AddTanks(tables.vipRewardStats[0].vipReward, strays);
        AddTanks(tables.vipRewardStats[0].vipDailyReward, strays);
        // Just the first reward of each record.
        for (const RecordsStats& record : tables.recordsStats) AddTanks({{record.idReward[0]}}, strays);
        Expect(strays.empty(), "a reward within reach before the fusion lesson holds a tank");
    }

    void CheckStoryRewards() {
        bool hasGoldCard = false;
        for (const int id : Chapter(2).completeMissionRewards) {
            for (const TechCardRow& card : Package(id).listTechCards) {
                // Both must hold for the same card; a VERYRARE card of another type does not help.
                hasGoldCard |= card.level == LevelCard::VERYRARE && card.techType == CardTechType::multipleGold;
            }
        }
        Expect(hasGoldCard, "chapter 2 must end with a VERYRARE multipleGold card");

        constexpr int kSlotMission = 6;
        float diamonds = 0;
        // Adds up the rewards of missions 0 to 5, which come before the slot mission. The
        // chapter's final rewards are left out, as they are paid too late to help.
        for (int mission = 0; mission < kSlotMission; ++mission) {
            for (const int id : Chapter(4).elementStats[mission].rewards) diamonds += Diamonds(Package(id));
        }
        // The table row for chapter 4 has a '.' at mission 6, so CheckMissionTargets sets no
        // ceiling there. This rule does: a higher target needs more diamonds from the missions
        // before it.
        Expect(diamonds >= ToFloat(SlotMachineTable::diamondPrice * Target(4, kSlotMission)),
               "chapter 4 must pay for its slot spins, {} diamonds each, before it asks for them",
               SlotMachineTable::diamondPrice);
    }

    // The story builds these and opens their panels, which show what a level gives and what the next one costs. The
    // honorable building has no levels.
    void CheckStoryBuildings() {
        const std::pair<const BuildingStats&, const char*> buildings[] = {{tables.giftStats, "giftStats"},
                                                                          {tables.techStats, "techStats"},
                                                                          {tables.benefitStats, "benefitStats"},
                                                                          {tables.survivorsStats, "survivorsStats"}};
        for (const auto& [stats, name] : buildings) {
            // Both must be above 0, since a zero would show up in the panel as a level that gives
            // nothing or costs nothing.
            Expect(stats.defaultEffect > 0 && stats.defaultUpgradedPrice > 0,
                   "{}: a building of the story must give something and cost diamonds to raise", name);
        }
    }

    // An opening that is interrupted buys its levels a second time.
    void CheckOpening() {
        const FactoriesStats& factories = tables.factoriesStats;
        const auto [gold, growth] = factories.tierStats[0].exploitedGold;
        double cost = 0;
        // The two factories that the opening buys. They are paid for once, unlike the levels
        // below.
        for (const int slot : {0, 1}) {
            cost += factories.factoryStats[slot].goldPrice.IntValue();
            Expect(factories.factoryStats[slot].unlockLevel == 0, "factory slot {} must be open at level 0", slot);
        }
        for (const int kind : {kSpeed, kGold}) {
            // The first level's price: 20 times the tier's gold, scaled by the coefficient of the
            // upgrade kind.
            const double firstPrice = gold * 20.0 * factories.typeUpgradeGoldCoeff[kind];
            for (int level = 0; level < 2 * kOpeningLevels; ++level) {
                // Each level costs growth * 1.2 percent more than the one before: a growth of 10
                // makes the factor 1.12. Running to 2 * kOpeningLevels counts ten levels of each
                // kind, which covers the second purchase at its higher prices.
                cost += firstPrice * std::pow(1 + growth * 1.2 / 100, level);
            }
        }
        // The sum is not rounded per level, and may use up the starting gold to the last piece.
        Expect(cost <= kStartingGold, "the opening costs {:.0f} gold, more than a new player has", cost);

        // 50 actions and 10 level purchases make 60. At 2 experience each that is 120 and stays
        // below 150; at 3 it is 180 and would raise the level.
        constexpr int kOpeningActions = 50 + 2 * kOpeningLevels;
        Expect(tables.actionExp > 0 && tables.actionExp.Multiply(kOpeningActions) < kFirstLevelExp,
               "actionExp must be above 0, yet not raise the player's level during the opening");
    }

    void CheckFactories() {
        const FactoriesStats& factories = tables.factoriesStats;
        const auto follows = [](ShortCutNumber price, const Number& formula) {
            // The table must hold the rounded price, not the raw result of the formula, and in
            // plain form. IsPlain is tested first, so a price such as 2.5 with a unit fails even
            // where its value is right.
            return IsPlain(price) && price.NumberValue() == RoundedPrice(formula).NumberValue();
        };
        for (int slot = 0; slot < std::ssize(factories.factoryStats); ++slot) {
            const auto& row = factories.factoryStats[slot];
            Expect(follows(row.goldPrice, CalculateFatoryGoldPrice(slot)) &&
                       follows(row.diamondPrice, CalculateFactoryDiamondPrice(slot)),
                   "factory slot {} is not priced as `wallkeep-data prices` says", slot);
        }
        // Strictly above, so that a factory still has a level to buy after the opening's five.
        Expect(std::ranges::min(factories.tierStats[0].maxLevel) > kOpeningLevels, "tier 0's maxima must be above 5");
        for (const auto& tier : factories.tierStats) {
            const auto [gold, growth] = tier.exploitedGold;
            // The gain is a percentage cut to a whole number: 9% of 10 gold is 0, while 5% of 20
            // is 1. The product is taken in 64 bits, so that large table values do not overflow.
            Expect(std::int64_t{gold} * growth >= 100, "{}% of {} gold truncates to nothing", growth, gold);
        }
    }

    void CheckFixedPackages() {
        using enum CurrencyType;
        // These packages are addressed by fixed numbers, so moving one within the list breaks its
        // rule here even if its content is unchanged.
        for (const auto& [id, type] : {std::pair{0, gold}, {1, gold}, {21, potion}, {53, diamond}}) {
            Expect(StartsWith(Package(id), type), "package {} must start with {}", id, EnumName(type));
        }
        // Equal counts mean that no card of another kind is mixed in.
        Expect(Package(65).listBeautyGiftCard.size() == Package(65).CardCount(), "package 65 must be companion gifts");
        for (const int id : {61, 62}) Expect(Package(id).CardCount() == 1, "package {} must be one card", id);
        Expect(IsAllVeryRareTech(Package(49)), "package 49 must be very rare tech cards");
        Expect(Diamonds(Package(tables.dailyRewardId)) > 0, "the daily login package needs a diamond card");

        const CardPackage& turns = Package(tables.listVideoRewardPgDatas[0].cardPackageId);
        // The emptiness test must stand before the look at listNormalCards[0]. Tech and currency
        // cards are excluded altogether, so that the free-turn card really comes first.
        Expect(turns.listTechCards.empty() && turns.listCurrencyCards.empty() && !turns.listNormalCards.empty() &&
                   turns.listNormalCards[0].normalType == CardNormalType::freeSpinTurn,
               "the first video package must start with a free-turn card");
        Expect(IsAllVeryRareTech(Package(tables.listVideoRewardPgDatas[1].cardPackageId)),
               "the second video package must be very rare tech cards");
    }

    void CheckCards() {
        constexpr int kTimeStep = 30;  // drawn times are rounded down to it
        for (int id = 0; id < std::ssize(tables.listPackageReward); ++id) {
            // Packages are looked up by position, so a label that differs from it would make every
            // reference to that id point at another package.
            Expect(Package(id).id == id, "package {} is labelled {}", id, Package(id).id);
            for (const CurrencyCardRow& card : Package(id).listCurrencyCards) {
                Expect(card.currencyType != CurrencyType::energy, "package {} holds energy", id);
                // Gold may have a fraction; any other currency is held to whole amounts.
                Expect(card.currencyType == CurrencyType::gold || IsWhole(card.coefficientValue),
                       "package {} holds a fraction of a {}", id, EnumName(card.currencyType));
            }
            for (const TechCardRow& card : Package(id).listTechCards) {
                // A shorter time would be rounded down to 0: 29 becomes 0, while 45 becomes 30.
                Expect(card.time >= kTimeStep, "package {} holds a tech card shorter than 30 s", id);
            }
            for (const CardRow& card : Package(id).listHeavyTankCard) {
                // The card repeats the rarity that the tank's own row states, and the two can
                // drift apart when one is edited. The level's index must equal rareLevel.
                Expect(Index(card.level) == tables.listHeavyTanksStats[ToInt(card.coefficientValue)].rareLevel,
                       "package {} shows its tank with the wrong rarity", id);
            }
        }
        for (const TechCardStats& row : tables.techCardStats) {
            // Takes the smallest of the three first entries, so one rarity below 30 is enough to
            // report the row.
            Expect(std::min({row.timeCommonValue[0], row.timeRareValue[0], row.timeVeryRareValue[0]}) >= kTimeStep,
                   "techCardStats can draw a card shorter than 30 s");
        }
    }

    void CheckTankLevels() {
        const auto& tanks = tables.upgradeArmiesStats.upgradeHeavyTankStats;
        // The rules below take maxLevel.back() as the highest level of all, which holds when this
        // one does.
        Expect(Rises(tanks.maxLevel), "the tanks' maxLevel must rise with the tier");
        // The stat formula counts an evolution at 10, 30, 50 and so on, whatever the list says.
        std::vector<int> evolutions;
        // Levels count from 0 here, so the tenth level is 9. A highest level of 50 gives 9, 29 and
        // 49; one of 49 gives 9 and 29, as the end is left out.
        for (int level = 9; level < tanks.maxLevel.back(); level += 20) evolutions.push_back(level);
        Expect(tanks.evolveLevel == evolutions, "evolveLevel must run 9, 29, 49, ... up to the highest level");
        for (const int cap : tanks.maxLevel) {
            // A cap of 29 is refused and 30 is fine.
            Expect(std::ranges::count(evolutions, cap) == 0, "a tank's level cannot stop on the evolution at {}", cap);
        }
    }

    // The barrack shows and sums its prices as whole numbers, which a float holds exactly below 2^24.
    void CheckArmyPrices() {
        constexpr float kExact = 16'777'216;
        const auto& soldiers = tables.upgradeArmiesStats.upgradeSoldierStats;
        const auto& tanks = tables.upgradeArmiesStats.upgradeHeavyTankStats;
        Expect(soldiers.moneyUpgradeBase > 0 && soldiers.maxLevel > 0, "soldiers must cost gold and have levels");
        // Each soldier kind costs half a base price more than the one before it. With five kinds
        // the last costs 4 * 0.5 + 1 = 3 times the base.
        const float dearestKind =
            (ToFloat(std::ssize(tables.listSolidersStats) - 1) * 0.5f + 1) * ToFloat(soldiers.moneyUpgradeBase);
        // The price also grows by a tenth of the kind's price per level. With 100 levels and five
        // kinds this is 11 * 3 = 33 times the base, so a base of 500,000 gives 16,500,000 and just
        // fits.
        Expect((ToFloat(soldiers.maxLevel) / 10 + 1) * dearestKind < kExact, "a soldier's last level costs too much");
        // Taken from the highest tier and used for every base price below, which is stricter than
        // the lower tiers need.
        const float lastTankStep = ToFloat(tanks.maxLevel.back()) / 10 + 1;
        for (const int base : tanks.moneyUpgradeBase) {
            Expect(base > 0 && lastTankStep * ToFloat(base) * 2 < kExact, "a tank's level must cost a little of each");
        }
        Expect(tanks.resetTankDiamond > 0, "a tank's reset must cost diamonds, since it refunds the rest");
    }

    void CheckZombie(int round, const BasicDataZombie& zombie) {
        const UpgradeZombiesStats& growth = tables.upgradeZombiesStats;
        // Rated as a boss whatever its size in this round, so the rule covers the strongest form
        // of the zombie at this level.
        const ZombieStrength asBoss = StrengthOf(tables, {zombie.id, zombie.level, ZombieSize::boss});
        // With a factor of 20, no value may exceed about 107 million if the result is to fit an
        // int.
        Expect(std::max({asBoss.damage, asBoss.hp, asBoss.armor}) * kHellFactor <= std::numeric_limits<int>::max(),
               "round {}: zombie {} overflows on the hardest difficulty", round, zombie.id);

        const auto ranged = std::ranges::find(tables.listRangeZombiesStats, zombie.id, &BaseZombiesStats::id);
        // A zombie outside the ranged list has no shot to compare, so the rest does not concern
        // it.
        if (ranged == tables.listRangeZombiesStats.end()) return;
        // Its reach grows with its size: 1 for the smallest, then the two coefficients from the
        // table, in the order of ZombieSize.
        const int size = std::array{1, growth.bigZombieCoeff, growth.bossZombieCoeff}[Index(zombie.zombieSize)];
        Expect(zombie.zombieSize != ZombieSize::boss, "round {}: the boss {} is a thrower", round, zombie.id);
        // The front row stands that far behind the wall's top, and it must reach a thrower where it stops.
        constexpr int kFrontRowBehindWall = 5;
        // The soldier kind with the shortest range decides, since an army may consist of that kind
        // alone. A big thrower with range 4 and coefficient 2 needs soldiers that reach at least 4
        // * 2 + 5 = 13.
        const auto nearest = std::ranges::min(tables.listSolidersStats, {}, &ArmiesBaseStats::attackRange);
        Expect(ranged->attackRange * size + kFrontRowBehindWall <= nearest.attackRange,
               "round {}: zombie {} shoots from beyond the soldiers' reach", round, zombie.id);
    }

    void CheckRounds() {
        // From the back corner slot to the far end of the wall, and from the tanks' line likewise.
        constexpr int kWallReach = 12;
        // Takes the common base type, so that one test serves soldiers and tanks alike.
        const auto reaches = [this](const ArmiesBaseStats& unit) {
            Expect(unit.attackRange >= kWallReach, "{} cannot reach the whole wall", unit.nameArmy);
        };
        std::ranges::for_each(tables.listSolidersStats, reaches);
        std::ranges::for_each(tables.listHeavyTanksStats, reaches);
        for (int i = 0; i < std::ssize(tables.listRoundData); ++i) {
            const RoundData& round = tables.listRoundData[i];
            Expect(StartsWith(Package(round.rewardRoundIds[0]), CurrencyType::gold), "round {} must pay gold first", i);
            // The model leaves out blasts, the gun and the bonus soldier, so the real battle asks less; a round that
            // the model loses even with what the rounds before paid for is out of balance.
            const int levels = LevelsPaidBefore(tables, i);
            // Played with one tank whatever the round, so a late round must be winnable through
            // soldier levels.
            Expect(PlayRound(tables, round, {.soldierLevel = levels, .tanks = 1}).isWon,
                   "round {} is lost with soldier level {}, what the rounds before paid for", i, levels);
            // The boss and each group of each turn are checked, so the same zombie can be reported
            // once per appearance.
            CheckZombie(i, round.bossData);
            for (const TurnData& turn : round.listTurnData) {
                for (const ZombieCount& group : turn.listZombies) CheckZombie(i, group.zombieData);
            }
        }
    }

    void CheckFirstBattles() {
        for (const HeavyTanksStats& tank : tables.listHeavyTanksStats) {
            // Which R tank the player gets is up to the tables, so the test is repeated for every
            // one of them.
            if (tank.rareLevel != 0) continue;
            std::vector<ArmiesBaseStats> army(kStartingSoldiers, tables.listSolidersStats[0]);
            // A kind that has just been unlocked may fight one level below its row.
            for (ArmiesBaseStats& soldier : army) soldier.damage -= tables.upgradeArmiesStats.upgradeSoldierStats.atk;
            // The army stores ArmiesBaseStats by value, so just that part of the tank is copied.
            army.push_back(tank);
            for (const int round : {0, 1}) {
                // Strictly less: damage equal to the wall's hit points loses the round.
                Expect(WallDamageIn(tables, tables.listRoundData[round], army) < tables.wallStats.hp,
                       "round {} cannot be won with the starting soldiers and tank {}", round, tank.id);
            }
        }
        // And an automatic player, who merges, wins them with the level-0 soldiers and one R tank.
        for (const int round : {0, 1}) {
            // A different model from the estimate above, and both must come out as a win.
            Expect(PlayRound(tables, tables.listRoundData[round], {.soldierLevel = 0, .tanks = 1}).isWon,
                   "round {} is lost by an automatic player with the starting army", round);
        }
    }

    void CheckRecords() {
        // Its last three ranks go by the factories' tiers, and only show their thresholds.
        constexpr int kFactoryRecord = 1;
        constexpr int kRanksByCount = 5;
        for (int record = 0; record < std::ssize(tables.recordsStats); ++record) {
            std::vector<Number> thresholds;
            for (const ShortCutNumber threshold : tables.recordsStats[record].mileStone) {
                // Tested for every threshold, including those that the resize below cuts off.
                Expect(IsPlain(threshold), "record {}: a threshold has more than three leading digits", record);
                thresholds.push_back(threshold.NumberValue());
            }
            // Keeps the first five for the comparison, as the later ones do not belong to the same
            // count and need not rise.
            if (record == kFactoryRecord) thresholds.resize(kRanksByCount);
            Expect(Rises(thresholds), "record {}: the thresholds must rise", record);
        }
    }

    void CheckCompanions() {
        constexpr int kGoldFactorBuff = 19;  // these two are no percentages, and a companion's buff is shown as one
        constexpr int kDiamondValueBuff = 21;
        std::set<std::string> names;
        std::set<int> buffs;
        for (const BeautyStats& beauty : tables.listBeautiesStats) {
            // insert returns false in `second` for a name that is in the set already, so the later
            // companion of a pair is the one reported.
            Expect(names.insert(beauty.beautyName).second, "two companions are called {}", beauty.beautyName);
            Expect(beauty.buffId != kGoldFactorBuff && beauty.buffId != kDiamondValueBuff,
                   "companion {} cannot feed buff {}", beauty.id, beauty.buffId);
            Expect(beauty.defaultCoeff == beauty.increaseValue, "companion {}: her two values must be equal",
                   beauty.id);
            buffs.insert(beauty.buffId);
        }
        // Must follow the loop, which fills `buffs`. One companion for each of these is enough.
        for (const int id : {0, 1, 2, 5, 6, 7, 10, 12}) Expect(buffs.contains(id), "no companion feeds buff {}", id);
        for (const int id : {4, 16, 22, 25, 28, 31}) {
            // Looked up by position in the list, like packages, so inserting a companion before
            // them shifts what is tested.
            Expect(tables.listBeautiesStats[id].unlockLevel == 0, "companion {} is an assistant, open at level 0", id);
        }
    }

    void CheckChances() {
        constexpr float kMostMovedByBuff = 10;
        for (const auto& rates : {tables.freeResearchTechRate, tables.noFreeResearchTechRate}) {
            // The sum is compared exactly, which whole percentages meet but fractions may miss by
            // rounding. COMMON must keep at least 10, so that taking 10 points from it cannot push
            // it below 0.
            Expect(Sum(rates) == 100 && rates[0] >= kMostMovedByBuff,
                   "research rates must sum to 100, with COMMON at least 10");
        }
        // What is missing to 100 is the chance of no win: rates that add up to 85 leave 15.
        Expect(Sum(tables.slotMachineRate) < 100, "the slot machine must sometimes lose");
    }

    const Tables& tables;
};

}  // namespace

std::vector<std::string> FindBrokenRules(const FirebaseCommonData& tables) {
    std::vector<std::string> faults = FindTableFaults(tables);
    // The result holds either structural faults or broken rules, not both, so mending the first
    // kind may bring up the second. An empty list means that both passes found nothing.
    return faults.empty() ? Rules(tables).Run() : faults;
}

}  // namespace wk::bake
