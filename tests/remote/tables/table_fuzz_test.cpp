// Game tables with random and extreme values in every field, published by the host and played on: no undefined
// behaviour, no missing picture or word.
#include "remote/tables/pull_source_manager.hpp"
#include "remote/tables/table_module.hpp"
#include "support/built_in_tables.hpp"
#include "support/game_test.hpp"
#include "support/scramble_fields.hpp"

namespace wk {
namespace {

constexpr int kSeeds = 12;
constexpr double kHoursAway = 30;

class TableFuzz : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(TableFuzz, APublishedSetOfTables) {
    FirebaseCommonData published;
    Scramble(published, {.seed = static_cast<std::uint64_t>(GetParam()), .isForJson = true});
    Launch();
    for (const TableModule module : kEnumValues<TableModule>) {
        ASSERT_TRUE(Host().Put(InfoOf(module).NodePath(), ModuleNode(module, published).Dump()));
        ASSERT_TRUE(Host().Put(InfoOf(module).VersionPath(), R"("scrambled")"));
    }
    ASSERT_TRUE(session->FinishStartUp());
    // What arrived is the scrambled set, not the built-in one that it would fall back to as a whole.
    EXPECT_EQ(PullSourceManager::commonData.idVideo, published.idVideo);
    EXPECT_FALSE(ToJson(PullSourceManager::commonData.upgradeZombiesStats) ==
                 ToJson(BuiltInTables().upgradeZombiesStats));

    RunSeconds(3);
    EXPECT_TRUE(Play("monkey 20"));
    Away(kHoursAway * 3600);
    RunSeconds(2);
    Relaunch(60);
    RunSeconds(2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TableFuzz, testing::Range(1, kSeeds + 1));

}  // namespace
}  // namespace wk
