/*
 * Reads single table modules from database nodes and checks the three layers that guard the game's
 * tables. PullModule refuses a node of the wrong shape and leaves the tables alone, or bounds
 * single values that are out of range; FindTableFaults then names well-formed content that the
 * game cannot run on, and MendTables replaces such content from the built-in set. Nearly all cases
 * start from the built-in module with one value altered by Changed and read by Pulled, so a
 * difference in the result comes from that value.
 */
#include "remote/tables/table_module.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "remote/tables/remote_values.hpp"
#include "remote/tables/table_faults.hpp"
#include "support/built_in_tables.hpp"

namespace wk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum TableModule;

// The text must be well-formed JSON, as value() is called on the parse result without a check.
Snapshot Node(std::string_view json) { return Snapshot::Parse(json).value(); }

// The built-in module with `value` written at a JSON pointer; null removes what is there.
Snapshot Changed(TableModule module, const std::string& pointer, std::string_view value) {
    auto node = nlohmann::json::parse(ModuleNode(module, BuiltInTables()).Dump());
    const nlohmann::json::json_pointer place(pointer);
    // Writing through a pointer creates what is missing, so a misspelt path would pass unnoticed.
    // The parent must exist, while the last step may be new, as with an index past the end of an
    // array.
    EXPECT_TRUE(node.contains(place.parent_pointer())) << pointer;
    node[place] = nlohmann::json::parse(value);
    return Node(node.dump());
}

FirebaseCommonData Pulled(TableModule module, const Snapshot& node) {
    // The module is read over a full built-in set, so whatever the node does not touch keeps its
    // built-in value.
    FirebaseCommonData tables = BuiltInTables();
    EXPECT_EQ(PullModule(module, node, tables).error, "");
    return tables;
}

TEST(TableModule, UsesTheKeysOfTheDatabase) {
    // Joins the keys in order, so that one comparison finds a missing, an added and a misplaced
    // key.
    const auto keys = [](const Json& node) {
        std::string joined;
        for (const Json::Member& member : node.Members()) joined += member.key + ";";
        return joined;
    };
    const auto node = [](TableModule module) { return ModuleNode(module, BuiltInTables()); };
    EXPECT_EQ(keys(node(Construction)), "Factories stats;Resource house;Building;");
    EXPECT_EQ(keys(node(Construction)["Building"]), "Barrack;Tech;Survivors;Benefit;Gift;Main;");
    EXPECT_EQ(keys(node(Reward)["Daily mission rewards"]), "List normal ids;");
    EXPECT_EQ(keys(node(CardStats)["Currency card stats"]), "gold;diamond;potion;energy;");
    EXPECT_EQ(node(Round)["List round"][0]["bossData"]["zombieSize"].Dump(), "2");
    EXPECT_EQ(InfoOf(Mission).NodePath(), "Module/Mission stats");
}

TEST(TableModule, ReadsRowsAsTheDatabaseHoldsThem) {
    // The value is well-formed but above the limit, so it is cut to 1000 and not refused.
    EXPECT_EQ(Pulled(Armies, Changed(Armies, "/List soliders/0/attackSpeed", "1500")).listSolidersStats[0].attackSpeed,
              1000);
    // A number may come as text, even with spaces around it.
    EXPECT_EQ(Pulled(IdAdmob, Changed(IdAdmob, "/no ads diamond", R"(" 25 ")")).noAdsDiamond, 25);
    // An object whose keys count up from 0 is read as a list; a gap in the keys is refused further
    // down.
    EXPECT_THAT(Pulled(ChatConf, Changed(ChatConf, "/Asia", R"({"0": "A", "1": "B"})")).listAsiaDefaultChannels,
                ElementsAre("A", "B"));
    // An absent list reads as an empty one and is no error here; finding and mending that is left
    // to the later checks.
    EXPECT_TRUE(Pulled(Zombies, Changed(Zombies, "/List range zombie", "null")).listRangeZombiesStats.empty());

    // Fixed arrays ignore a surplus, and only factory prices may have fractions.
    Pulled(Construction, Changed(Construction, "/Factories stats/factoryStats/58", R"("never read")"));
    // The price is coeff × 1000 to the powerOf: 1.5 × 1000² = 1,500,000.
    const auto priced = Pulled(Construction, Changed(Construction, "/Factories stats/factoryStats/3/goldPrice",
                                                     R"({"coeff": 1.5, "powerOf": 2})"));
    EXPECT_EQ(priced.factoriesStats.factoryStats[3].goldPrice.IntValue(), 1'500'000);

    // The database sorts these children by name, which puts "diamond" before "gold".
    const auto cards = Pulled(CardStats, Changed(CardStats, "/Currency card stats/gold/coeffRareValue", "[7, 9]"));
    // Entry 0 is gold although "diamond" comes first in the node, so the cards are looked up by
    // name and not by position.
    EXPECT_THAT(cards.currencyCardStats[0].coeffRareValue, ElementsAre(7, 9));
}

TEST(TableModule, ReplacesOneModuleAndKeepsItsVersion) {
    FirebaseCommonData expected = BuiltInTables();
    expected.dailyRewardId = 3;
    // Compares the whole set, so a change to another module or to a stored version would show as
    // well.
    EXPECT_TRUE(ToJson(Pulled(Reward, Changed(Reward, "/dailyRewardId", "3"))) == ToJson(expected));
}

TEST(TableModule, RefusesGarbageAndChangesNothing) {
    const Json before = ToJson(BuiltInTables());
    const auto refusal = [&](TableModule module, const Snapshot& node) {
        // A new copy for each call: the tables must equal the built-in set even when the fault
        // lies deep inside a module that was already partly read.
        FirebaseCommonData tables = BuiltInTables();
        const ReadResult result = PullModule(module, node, tables);
        EXPECT_TRUE(ToJson(tables) == before);
        return result.error;
    };
    for (const TableModule module : kEnumValues<TableModule>) {
        for (const char* garbage : {"null", R"("garbage")", "[1, 2]", R"({"what": 1})"}) {
            EXPECT_NE(refusal(module, Node(garbage)), "") << EnumName(module) << " " << garbage;
        }
    }
    // One wrong value per row: a fraction where a whole number belongs, a hole in a fixed array, a
    // size that does not exist, text in place of a number, an empty card, or a list whose keys
    // skip 2.
    const struct {
        TableModule module;
        const char* pointer;
        const char* value;
    } kSlips[] = {
        {Armies, "/List soliders/8/damage", "1.5"},
        {Armies, "/Upgrade stats/upgradeHeavyTankStats/indexUpgrades/2", "null"},
        {Round, "/List round", R"("garbage")"},
        {Round, "/List round/59/bossData/zombieSize", "3"},
        {Construction, "/Building/Main/deltaEffect", R"("much")"},
        {Reward, "/vipRewardStats/11/buffsStats/0/buffValue", "1.5"},
        {CardStats, "/Tech card stats", R"({"decreaseFactoryTime": {}})"},
        {Mission, "/List record/0/mileStone/0/coeff", "2.5"},
        {ChatConf, "/US", R"({"0": "a", "1": "b", "3": "d"})"},
    };
    for (const auto& [module, pointer, value] : kSlips) {
        const std::string path = pointer;
        // The error must name the first step of the pointer: "/List round/59/bossData/zombieSize"
        // is cut to "/List round". "/US" has no second slash, so find returns npos and substr
        // keeps it whole.
        EXPECT_THAT(refusal(module, Changed(module, path, value)), HasSubstr(path.substr(0, path.find('/', 1))))
            << path;
    }
}

TEST(TableFaults, FindsWellFormedTablesThatTheGameCannotRunOn) {
    EXPECT_THAT(FindTableFaults(BuiltInTables()), ElementsAre());
    // Pulled also expects the read to succeed, so these faults lie in what the values mean and not
    // in their shape.
    const auto faults = [](TableModule module, const char* pointer, const char* value) {
        return FindTableFaults(Pulled(module, Changed(module, pointer, value)));
    };
    EXPECT_THAT(faults(Reward, "/weeklyRewardId", "500"), ElementsAre("weeklyRewardId names no package: 500"));
    // Contains, because other faults may be reported beside this one.
    EXPECT_THAT(faults(Zombies, "/List range zombie", "null"), Contains(HasSubstr("names no zombie")));
    EXPECT_THAT(faults(Beauty, "/List beauties/3/buffId", "99"), ElementsAre("companion 3 names no buff"));
    EXPECT_THAT(FindTableFaults(FirebaseCommonData()), Contains("listRoundData needs 60 or more rows"));
}

TEST(TableFaults, MendsFromTheBuiltInTablesWhatTheGameCannotRunOn) {
    const FirebaseCommonData& builtIn = BuiltInTables();
    FirebaseCommonData unchanged = builtIn;
    // The returned list tells what was mended, so for sound tables it must be empty and the tables
    // stay as they are.
    EXPECT_THAT(MendTables(unchanged, builtIn), ElementsAre());
    EXPECT_TRUE(ToJson(unchanged) == ToJson(builtIn));

    // Three things must hold for a mend: it is reported, no fault is left afterwards, and the
    // tables returned can be checked for what was put in.
    const auto mended = [&](TableModule module, const char* pointer, const char* value) {
        FirebaseCommonData tables = Pulled(module, Changed(module, pointer, value));
        EXPECT_THAT(MendTables(tables, builtIn), Not(IsEmpty())) << pointer;
        EXPECT_THAT(FindTableFaults(tables), ElementsAre()) << pointer;
        return tables;
    };
    // A short list is filled up with the built-in rows; the rows that there are stay.
    const auto few =
        mended(Reward, "/List package reward",
               R"([{"id": 7, "listNormalCards": [{"level": 1, "coefficientValue": 5, "normalType": 0}]}])");
    EXPECT_EQ(few.listPackageReward[0].id, 7);
    EXPECT_EQ(few.listPackageReward.size(), builtIn.listPackageReward.size());
    // A row, or a field outside the rows, that names what is not there is the built-in one.
    EXPECT_TRUE(ToJson(mended(Round, "/List round/4/listTurnData/0/listZombies/0/zombieData/id", "77").listRoundData) ==
                ToJson(builtIn.listRoundData));
    EXPECT_EQ(mended(Reward, "/weeklyRewardId", "500").weeklyRewardId, builtIn.weeklyRewardId);
    // A companion's id must match its row, so the 9 in row 3 gives way to the built-in 3.
    EXPECT_EQ(mended(Beauty, "/List beauties/3/id", "9").listBeautiesStats[3].id, 3);
    // Without a kind for every id that a round may name, the zombies are the built-in ones.
    EXPECT_EQ(mended(Zombies, "/List range zombie", "null").listRangeZombiesStats.size(),
              builtIn.listRangeZombiesStats.size());
    // A name that has no word is the built-in one.
    EXPECT_EQ(mended(Armies, "/List heavy tanks/2/nameArmy", R"("Zap")").listHeavyTanksStats[2].nameArmy,
              builtIn.listHeavyTanksStats[2].nameArmy);
    EXPECT_EQ(mended(Beauty, "/List beauties/5/beautyName", R"("")").listBeautiesStats[5].beautyName,
              builtIn.listBeautiesStats[5].beautyName);
    // Chances that cannot be drawn from.
    EXPECT_EQ(mended(SpinRate, "/Slot machine rate", "[0, 0, 0, 0, 0, 0, 0]").slotMachineRate, builtIn.slotMachineRate);
}

TEST(TableRows, BoundWhatTheyRead) {
    // These values are of the right type but out of range. The read still succeeds, which Pulled
    // checks, and the value is moved to the nearest one allowed: -5 damage becomes 0 and rare
    // level 7 becomes 2.
    const auto pulled = [](TableModule module, const char* pointer, const char* value) {
        return Pulled(module, Changed(module, pointer, value));
    };
    EXPECT_EQ(pulled(Armies, "/List soliders/0/damage", "-5").listSolidersStats[0].damage, 0);
    EXPECT_EQ(pulled(Armies, "/List heavy tanks/2/rareLevel", "7").listHeavyTanksStats[2].rareLevel, 2);
    EXPECT_GT(pulled(Armies, "/Battle stats/timeCooldownStackSolider", "0").battleFieldStats.timeCooldownStackSolider,
              0);
    // The largest int would ask for more than two billion zombies in one group; the cap applies on
    // reading.
    EXPECT_EQ(pulled(Round, "/List round/0/listTurnData/0/listZombies/0/amount", "2147483647")
                  .listRoundData[0]
                  .listTurnData[0]
                  .listZombies[0]
                  .amount,
              kMostZombiesInGroup);
    EXPECT_EQ(
        pulled(Construction, "/Resource house/Blood/upgradedCapaPercentage", "0").bloodResStats.upgradedCapaPercentage,
        1);
    const auto card = pulled(CardStats, "/Currency card stats/gold/coeffRareValue", "[9, 3]").currencyCardStats[0];
    // The second bound has to lie above the first: with 9 and 3 it is raised to 9 + 1 = 10.
    EXPECT_THAT(card.coeffRareValue, ElementsAre(9, 10));
    // However fast a tier's highest speed level, a cycle still takes time.
    const auto fast = pulled(Construction, "/Factories stats/timeProcess", "[8, 5]").factoriesStats;
    // maxLevel[0] is the level at which the reversed pair [8, 5] would show a time of zero or
    // less.
    for (const auto& tier : fast.tierStats) EXPECT_GT(fast.TimeAt(tier.maxLevel[0]), 0);
    EXPECT_EQ(pulled(Mission, "/List government ques/0/characterId", "-3").governmentQuesStats[0].characterId, 0);
}

TEST(RemoteValues, ReadsNumbersAndDates) {
    // The groups count in thousands, lowest first: 5 + 12 × 1000 = 12,005.
    EXPECT_EQ(Pull<Number>(Node(R"({"listData": [5, 12]})")), Number(12'005));
    // An absent number is zero, whereas one with an unreadable group, as in the "x" case, is no
    // number at all.
    EXPECT_EQ(Pull<Number>(Snapshot()), Number(0));
    EXPECT_EQ(Pull<Number>(Node(R"({"listData": [1500]})")), Number(1500));  // an oversized group keeps its value
    EXPECT_EQ(Pull<Number>(Node(R"({"listData": ["x"]})")), std::nullopt);
    EXPECT_EQ(Pull<ShortCutNumber>(Node(R"({"coeff": 3, "powerOf": 2})")).value().IntValue(), 3'000'000);
    EXPECT_EQ(PullDateData(Node(R"({"year": 2021, "month": 12, "day": 24, "hour": 0, "minute": 0, "second": 0})")),
              Date(2021, 12, 24, 0, 0, 0));
    // A date needs all its parts; the missing ones are not filled in.
    EXPECT_EQ(PullDateData(Node(R"({"year": 2021})")), std::nullopt);
}

}  // namespace
}  // namespace wk
