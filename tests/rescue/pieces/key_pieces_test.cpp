/*
 * Taps pins and sticks and checks their travel, their timing and the state they end in. Each test
 * builds the pieces, taps the moving part by its path, and then either runs a fixed time or waits
 * for isDone. That flag rises when a move is completed and stays up, so it can time only the first
 * trip of a piece.
 */
#include "rescue/pieces/interacable_obj.hpp"

#include "rescue/pieces/pieces_fixture.hpp"

namespace wk {
namespace {

class KeyPiecesTest : public PiecesTest {
protected:
    StickBarrier& Pin() { return *Piece("pin").Get<StickBarrier>(); }
    // In the pin's own frame, so 0 is the place it starts from wherever the pin stands on the map.
    float PinX() { return Pin().stickObj->node().LocalPosition().x; }
};

TEST_F(KeyPiecesTest, APulledPinLeavesInASecondAndDropsWhatItHeld) {
    Build(R"([{"kind": "wall", "at": [0, -4], "size": [8, 1]},
              {"kind": "pin", "name": "pin", "at": [0, 0], "size": [4, 0.34]},
              {"kind": "small stone", "name": "stone", "at": [0, 0.6]}])");
    RunSeconds(1);
    const float rest = Piece("stone").WorldPosition().y;
    EXPECT_GT(rest, 0.3f);

    ASSERT_TRUE(Tap("pin/stickObj"));
    RunSeconds(0.5);
    EXPECT_FALSE(Pin().isDone);
    const double left = Until([&] { return Pin().isDone; });
    // Counted from the check above, half a second after the tap: 0.5 + 0.5 makes the full second.
    EXPECT_NEAR(left, 0.5, 0.1);
    EXPECT_FLOAT_EQ(PinX(), StickBarrier::kOutX);
    EXPECT_FALSE(Pin().colliControl->IsActive());
    RunSeconds(1);
    EXPECT_LT(Piece("stone").WorldPosition().y, -3);
}

TEST_F(KeyPiecesTest, APinThatMeetsABlockerGoesBackUntilTheBlockerIsGone) {
    Build(R"([{"kind": "pin", "name": "pin", "at": [0, 0], "size": [3, 0.34]},
              {"kind": "blocker", "name": "blocker", "at": [3, 0], "size": [0.1, 1]}])");
    ASSERT_TRUE(Tap("pin/stickObj"));
    // Long enough for the way out to the blocker and the way back.
    RunSeconds(1.2);
    EXPECT_FALSE(Pin().isMoving);
    EXPECT_FALSE(Pin().isDone);
    EXPECT_FLOAT_EQ(PinX(), 0);

    Piece("blocker").SetActive(false);
    // The failed pull must leave the pin ready for another tap.
    ASSERT_TRUE(Tap("pin/stickObj"));
    RunSeconds(1.1);
    EXPECT_TRUE(Pin().isDone);
    EXPECT_FLOAT_EQ(PinX(), StickBarrier::kOutX);
}

TEST_F(KeyPiecesTest, SticksGoBackAndForthAtTheirSpeedsAndStayDone) {
    Build(R"([{"kind": "stick", "name": "stick", "at": [0, 0], "to": [0, 2]},
              {"kind": "head stick", "name": "head", "at": [0, 3], "to": [-1.5, 5]}])");
    const struct {
        std::string_view name;
        // The stick covers 2 units at 5 a second, 0.4 s. The head stick covers only the 1.5 units
        // along x at 3 a second, 0.5 s; the height in its "to" adds nothing.
        double seconds;  // for the way there, at 5 and 3 units a second
    } cases[]{{"stick", 2.0 / 5}, {"head", 1.5 / 3}};
    for (const auto& [name, seconds] : cases) {
        auto& piece = *Piece(name).GetInChildren<InteracableObj>();
        Node& part = piece.TapTarget()->node();
        const Vec2 start = part.WorldPosition();
        ASSERT_TRUE(Tap(std::string(name) + "/centerTrans")) << name;
        EXPECT_NEAR(Until([&] { return piece.isDone; }), seconds, 0.05) << name;
        // The head stick keeps its height: it slides along x alone.
        EXPECT_FLOAT_EQ(part.WorldPosition().y, name == "stick" ? start.y + 2 : start.y) << name;
        ASSERT_TRUE(Tap(std::string(name) + "/centerTrans")) << name;
        // isDone is already true from the way there, so waiting on it would return at once; the
        // trip back gets its known time and a margin of 0.1 s.
        RunSeconds(seconds + 0.1);
        EXPECT_FLOAT_EQ(part.WorldPosition().x, start.x) << name;
        EXPECT_FLOAT_EQ(part.WorldPosition().y, start.y) << name;
        EXPECT_TRUE(piece.isDone) << name;
    }
}

}  // namespace
}  // namespace wk
