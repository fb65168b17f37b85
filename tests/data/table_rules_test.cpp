/*
 * Tests the checks that stand between the table sources and the game. Factory prices are compared
 * with their formulas, FindBrokenRules is given tables with one value spoilt, and
 * ReadCheckedTables is given source files with one piece of text spoilt. The two kinds of failure
 * differ: broken balance rules come back as a list of complaints, while a slip in a source file
 * throws an Error that names the place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/error.hpp"
#include "bake/support.hpp"
#include "bake/tables/balance_rules.hpp"
#include "bake/tables/factory_prices.hpp"
#include "bake/tables/tables.hpp"
#include "engine/platform/files.hpp"

namespace wk::bake {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using Tables = FirebaseCommonData;

// Index 2 is 500 raised twice by 1.3, about 845. The steps grow steeper further on: 1.5 from 21 to
// 22 and 3 from 39 to 40, each checked against the price just before it.
TEST(FactoryPrices, FollowTheirCurves) {
    EXPECT_EQ(CalculateFatoryGoldPrice(2), Number(500).Multiply(1.3f).Multiply(1.3f));
    EXPECT_EQ(CalculateFatoryGoldPrice(22), CalculateFatoryGoldPrice(21).Multiply(1.5f));
    EXPECT_EQ(CalculateFatoryGoldPrice(40), CalculateFatoryGoldPrice(39).Multiply(3));
    EXPECT_EQ(CalculateFactoryDiamondPrice(3), Number(150));
    // Rounding may carry into a new digit: 999,700 becomes a full million.
    EXPECT_EQ(RoundedPrice(999'700).IntValue(), 1'000'000);
}

TEST(BalanceRules, CatchChangesThatWouldBreakTheGame) {
    // Each row spoils one thing and gives words that must turn up in a complaint. One change can
    // break several rules: boss 15 in round 9 has two rows, being both beyond the soldiers and a
    // thrower. One rule can also be broken from several sides, as "three tanks" is by a chapter's
    // rewards and by a mission's. The changes are plain function pointers, so their lambdas cannot
    // capture anything.
    const struct {
        const char* complaint;
        void (*change)(Tables&);
    } kChanges[] = {
        {"the opening costs", [](Tables& t) { t.factoriesStats.typeUpgradeGoldCoeff[2] = 2; }},
        {"actionExp", [](Tables& t) { t.actionExp = 3; }},
        {"one R tank of tier 2", [](Tables& t) { t.listHeavyTanksStats[0].rareLevel = 1; }},
        {"one R tank of tier 2", [](Tables& t) { t.mainMissionChapterStats[0].elementStats[4].rewards = {1}; }},
        {"three tanks", [](Tables& t) { t.mainMissionChapterStats[1].completeMissionRewards = {40}; }},
        {"three tanks", [](Tables& t) { t.mainMissionChapterStats[1].elementStats[3].rewards = {1}; }},
        {"before the fusion", [](Tables& t) { t.listPackageReward[66].listHeavyTankCard.emplace_back(); }},
        {"multipleGold", [](Tables& t) { t.mainMissionChapterStats[2].completeMissionRewards = {38}; }},
        {"slot spins, 20 diamonds each",
         [](Tables& t) { t.mainMissionChapterStats[4].elementStats[6].mileStones = 9; }},
        {"chapter 3 has no reward", [](Tables& t) { t.mainMissionChapterStats[3].completeMissionRewards = {}; }},
        {"a mission of chapter 4 has no reward",
         [](Tables& t) { t.mainMissionChapterStats[4].elementStats[6].rewards = {}; }},
        {"techStats", [](Tables& t) { t.techStats.defaultUpgradedPrice = 0; }},
        {"benefitStats", [](Tables& t) { t.benefitStats.defaultEffect = 0; }},
        {"chapter 17, mission 4", [](Tables& t) { t.factoriesStats.tierStats[0].maxLevel[2] = 39; }},
        {"slot 30", [](Tables& t) { t.factoriesStats.factoryStats[30].goldPrice.coeff += 1; }},
        {"truncates", [](Tables& t) { t.factoriesStats.tierStats[0].exploitedGold = {10, 9}; }},
        {"cannot be won", [](Tables& t) { t.listRoundData[1].bossData.level = 60; }},
        {"overflows", [](Tables& t) { t.upgradeZombiesStats.hpCoeff = 25; }},
        {"beyond the soldiers", [](Tables& t) { t.listRoundData[9].bossData.id = 15; }},
        {"the boss 15 is a thrower", [](Tables& t) { t.listRoundData[9].bossData.id = 15; }},
        {"beyond the soldiers", [](Tables& t) { t.listRangeZombiesStats[1].attackRange = 3; }},
        {"cannot reach the whole wall", [](Tables& t) { t.listHeavyTanksStats[3].attackRange = 9; }},
        {"the rounds before paid for", [](Tables& t) { t.upgradeZombiesStats.hpCoeff = 6; }},
        {"package 53",
         [](Tables& t) { t.listPackageReward[53].listTechCards = t.listPackageReward[52].listTechCards; }},
        {"must rise", [](Tables& t) { t.recordsStats[4].mileStone[7].powerOf = 0; }},
        {"two companions", [](Tables& t) { t.listBeautiesStats[1].beautyName = t.listBeautiesStats[0].beautyName; }},
        {"names no package", [](Tables& t) { t.listRoundData[0].rewardRoundIds = {-1}; }},
    };
    const Tables sound = ReadCheckedTables(WALLKEEP_CONTENT);
    for (const auto& [complaint, change] : kChanges) {
        // A fresh copy for each row, so that no change adds to the one before.
        Tables tables = sound;
        change(tables);
        // Other complaints may come along; only the expected one has to be among them.
        EXPECT_THAT(FindBrokenRules(tables), Contains(HasSubstr(complaint)));
    }
}

TEST(TableSources, ASlipFailsTheBakeAndSaysWhere) {
    // Each row replaces the first occurrence of one text in one file. Dropping "Recruit" leaves
    // its row a value short of the 8 fields. Putting // in place of "idBanner" comments out the
    // rest of that line, so the field is given nowhere, while renaming it to timePerMess gives
    // that field a second time.
    const struct {
        const char* file;
        std::string from;
        const char* to;
        const char* complaint;
    } kSlips[] = {
        {"armies.jsonc", R"("Recruit", )", "", "armies.jsonc: listSolidersStats/0: expected the 8 fields"},
        {"armies.jsonc", R"("armor")", R"("armour")", "WallStats has no field armour"},
        // The game would bound it, and so play other tables than these.
        {"armies.jsonc", R"("Recruit", 20)", R"("Recruit", -20)", "listSolidersStats/0/damage: outside what the game"},
        {"round.jsonc", R"("boss")", R"("huge")", "listRoundData/0/bossData/zombieSize"},
        {"construction.jsonc", R"("timeProcess": [)", R"("timeProcess": [1, )", "expected 2 entries"},
        {"id_admob.jsonc", R"("idBanner")", R"("timePerMess")", "timePerMess is given twice"},
        {"id_admob.jsonc", R"("idBanner")", "//", "no file gives idBanner"},
        {"versions.json", "beauty", "beauties", "needs a version"},
    };
    for (const auto& [file, from, to, complaint] : kSlips) {
        // A new folder for each slip keeps the real content untouched and the slips apart.
        const TemporaryFolder content;
        const fs::path tables = content.Path() / "tables";
        // Without the recursive option this copies the files directly in tables, but no
        // subfolders.
        fs::copy(fs::path(WALLKEEP_CONTENT) / "tables", tables);
        std::string text = ReadFile(tables / file);
        // If the text is no longer in the file, find gives npos and replace throws
        // std::out_of_range, so a row that has gone stale fails here instead of passing unnoticed.
        WriteFile(tables / file, text.replace(text.find(from), from.size(), to));
        EXPECT_THAT([&] { ReadCheckedTables(content.Path()); }, testing::ThrowsMessage<Error>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace wk::bake
