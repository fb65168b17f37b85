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

// A player taps at his own rhythm: the solution must win however late it starts, not on lucky frames.
TEST_P(StoredPlays, TheSolutionWinsAtAnyRhythm) {
    EnterMap(GetParam());
    const auto map = LoadMapTemplate(GetParam());
    ASSERT_TRUE(map && !map->solution.empty());
    for (const double late : {0.0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0}) {
        SCOPED_TRACE(testing::Message() << "taps " << late << " s late");
        if (late > 0) ReenterMap(GetParam());
        EXPECT_EQ(Replay(map->solution, 30, late), End::won);
    }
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
