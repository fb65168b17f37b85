#include "rescue/map/map_template.hpp"

#include <filesystem>

#include "rescue/maps/rescue_fixture.hpp"

namespace wk {
namespace {

// The maps made so far, numbered from 1 without a gap.
int MadeMaps() {
    const std::filesystem::path folder = WALLKEEP_TESTS_FOLDER "/../content/data/Hero rescue maps";
    int count = 0;
    while (std::filesystem::exists(folder / ("Map " + std::to_string(count + 1) + ".json"))) ++count;
    return count;
}

// Every map keeps a play that wins it and one that loses it; both go through the real scene, touch and physics.
class StoredPlays : public RescueTest, public testing::WithParamInterface<int> {};

TEST_P(StoredPlays, TheSolutionWins) {
    EnterMap(GetParam());
    const auto map = LoadMapTemplate(GetParam());
    ASSERT_TRUE(map && !map->solution.empty());
    EXPECT_EQ(Replay(map->solution), End::won);
}

TEST_P(StoredPlays, TheWrongMoveLoses) {
    EnterMap(GetParam());
    const auto map = LoadMapTemplate(GetParam());
    ASSERT_TRUE(map && !map->wrong.empty());
    EXPECT_EQ(Replay(map->wrong), End::lost);
}

INSTANTIATE_TEST_SUITE_P(Maps, StoredPlays, testing::Range(0, MadeMaps()), [](const testing::TestParamInfo<int>& info) {
    return "Map" + std::to_string(info.param + 1);
});

}  // namespace
}  // namespace wk
