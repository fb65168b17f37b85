#include "rescue/map/map_template.hpp"

#include "rescue/maps/rescue_fixture.hpp"

namespace wk {
namespace {

// The maps that bring in ropes, switches, generators, gates and sticks keep a play that wins and one that loses,
// both played by touch through the real scene.
class PieceMaps : public RescueTest, public testing::WithParamInterface<int> {
protected:
    End Play(bool isSolution) {
        EnterMap(GetParam());
        const auto map = LoadMapTemplate(GetParam());
        if (!map) return End::none;
        const auto& taps = isSolution ? map->solution : map->wrong;
        return taps.empty() ? End::none : Replay(taps);
    }
};

TEST_P(PieceMaps, TheSolutionWins) { EXPECT_EQ(Play(true), End::won); }

TEST_P(PieceMaps, TheWrongMoveLoses) { EXPECT_EQ(Play(false), End::lost); }

INSTANTIATE_TEST_SUITE_P(Maps, PieceMaps, testing::Range(10, 17), [](const testing::TestParamInfo<int>& info) {
    return "Map" + std::to_string(info.param + 1);
});

}  // namespace
}  // namespace wk
