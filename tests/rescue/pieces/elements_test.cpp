/*
 * Drops water, lava, gems and stones onto each other and checks what they turn into, when, and how
 * the map's gem count follows. Each test builds its pieces from JSON, lets them fall under the
 * real physics, and reads the units found under the map. Timing matters as much as the outcome, so
 * several tests look both before and after the moment of change. The generator tests also tell its
 * own output from the poured units by whose children they are.
 */
#include "rescue/pieces/unit.hpp"

#include "engine/core/random.hpp"
#include "rescue/pieces/pieces.hpp"
#include "rescue/pieces/pieces_fixture.hpp"

namespace wk {
namespace {

class ElementsTest : public PiecesTest {
protected:
    template <class Kind>
    int Stones() {
        int count = 0;
        for (Kind* unit : All<Kind>()) count += unit->IsStone() ? 1 : 0;
        return count;
    }
};

TEST_F(ElementsTest, LavaPouredOnWaterTurnsTheWaterAtOnceAndItselfHalfASecondLater) {
    Build(R"([{"kind": "wall", "at": [0, -1], "size": [3, 0.4]},
              {"kind": "water", "at": [0, -0.4], "size": [2, 0.4]},
              {"kind": "lava", "at": [0, 1.5], "size": [0.4, 0.4]}])");
    // Until also returns when its 5 seconds run out, so the count is asserted again before the
    // timing below relies on it.
    Until([&] { return Stones<WaterUnit>() > 0; });
    ASSERT_GT(Stones<WaterUnit>(), 0);
    EXPECT_EQ(Stones<LavaUnit>(), 0);
    // The two waits enclose the half second: still lava 0.4 s after the water turned, stone at 0.6
    // s.
    RunSeconds(0.4);
    EXPECT_EQ(Stones<LavaUnit>(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(Stones<LavaUnit>(), 1);
}

TEST_F(ElementsTest, ASmallStoneStopsWaterAtOnceAndLavaAfterAWait) {
    for (const char* kind : {"water", "lava"}) {
        Build(std::string(R"([{"kind": "wall", "at": [0, -1], "size": [3, 0.4]},
                                {"kind": ")") +
              kind + R"(", "at": [0, -0.6], "size": [0.4, 0.4]},
                                {"kind": "small stone", "at": [0, 1]}])");
        const auto isStone = [&] { return All<Unit>().front()->IsStone(); };
        const double took = Until(isStone);
        EXPECT_TRUE(isStone()) << kind;
        // It falls for about half a second before it touches.
        EXPECT_NEAR(took, kind == std::string("water") ? 0.45 : 0.95, 0.2) << kind;
    }
}

TEST_F(ElementsTest, GemsCountWhileTheyLastAndTheLastToBurnLosesTheMap) {
    int losses = 0;
    Build(R"([{"kind": "wall", "at": [0, -1], "size": [6, 0.4]},
              {"kind": "lava", "at": [-1.5, -0.6], "size": [1.2, 0.4]},
              {"kind": "gem", "name": "first", "at": [-1.5, 1]},
              {"kind": "gem", "name": "second", "at": [1.5, 1]}])");
    // Added after Build, because the listener's owner is a component of the map just made.
    MapLevelManager::OnLoseAllGem.Add(map->Get<MapLevelManager>(), [&] { ++losses; });
    RunFrames(2);
    EXPECT_EQ(MapLevelManager::CurrentGemNumb(), 2);
    RunSeconds(1.5);
    EXPECT_EQ(MapLevelManager::CurrentGemNumb(), 1);
    EXPECT_FALSE(Piece("first").GetInChildren<GemUnit>()->node().IsActive());
    EXPECT_EQ(losses, 0);

    // Moves the unit's own node, not the piece that holds it, to above the lava, which covers x
    // from -2.1 to -0.9.
    Piece("second").GetInChildren<GemUnit>()->node().SetWorldPosition({-1.5f, 1});
    RunSeconds(1.5);
    EXPECT_EQ(MapLevelManager::CurrentGemNumb(), 0);
    EXPECT_EQ(losses, 1);
}

TEST_F(ElementsTest, AGeneratorGivesOutItsOwnForEachForeignElementAndSparesItsKind) {
    Build(R"([{"kind": "wall", "at": [0, -3], "size": [8, 0.4]},
              {"kind": "generator", "name": "maker", "at": [0, -2], "type": "lava", "out": [2, 0]},
              {"kind": "water", "at": [0, 0], "size": [0.4, 0.8]},
              {"kind": "gem", "at": [0, 1.5]},
              {"kind": "lava", "name": "own", "at": [0, 2.5], "size": [0.4, 0.4]}])");
    RunFrames(2);
    EXPECT_EQ(MapLevelManager::CurrentGemNumb(), 1);
    RunSeconds(2);
    const auto made = Piece("maker").GetAllInChildren<LavaUnit>();
    // The 0.4 by 0.8 water is two units and the gem is a third, so three lavas come out. The lava
    // named "own" is a separate piece, not a child of the maker, and isn't counted here.
    EXPECT_EQ(made.size(), 3u);
    for (const LavaUnit* lava : made) EXPECT_GT(lava->node().WorldPosition().x, 1);
    EXPECT_TRUE(Piece("own").GetInChildren<LavaUnit>()->node().IsActive());
    // The swallowed gem still counts.
    EXPECT_EQ(MapLevelManager::CurrentGemNumb(), 1);
}

// A stored play must meet the same elements however much chance the game drew before the map.
TEST_F(ElementsTest, AGeneratorGivesOutTheSameWayWhateverWasDrawnBefore) {
    std::vector<Vec2> landed[2];
    for (int run = 0; run < 2; ++run) {
        // The first run draws nothing and the second draws five values, so the shared random
        // sequence stands at a different point when each map is built.
        for (int i = 0; i < run * 5; ++i) Random::Value();
        Build(R"([{"kind": "wall", "at": [0, -3], "size": [8, 0.4]},
                  {"kind": "generator", "name": "maker", "at": [0, -2], "type": "water", "out": [2, 0]},
                  {"kind": "lava", "at": [0, 0], "size": [0.4, 0.8]},
                  {"kind": "gem", "at": [0, 1.5]}])");
        RunSeconds(2);
        for (const WaterUnit* water : Piece("maker").GetAllInChildren<WaterUnit>())
            landed[run].push_back(water->node().WorldPosition());
    }
    // Without a least size, two empty lists would pass as equal. The comparison after it has no
    // tolerance: count, order and positions must all match.
    EXPECT_GE(landed[0].size(), 2u);
    EXPECT_EQ(landed[0], landed[1]);
}

}  // namespace
}  // namespace wk
