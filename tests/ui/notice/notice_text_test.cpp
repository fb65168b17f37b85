/*
 * Drives the two kinds of on-screen messages: one bubble that shows a single text at a time, and
 * short gains that rise in a queue. Gains move between "textBg2" while visible and
 * "availableTrans" while parked, so the child counts of these two nodes tell how many are in use.
 */
#include "ui/notice/notice_text.hpp"

#include "city/data/tech_card.hpp"
#include "engine/canvas/text.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class NoticeTextTest : public GameTest {
protected:
    NoticeTextTest() { Boot(); }

    static NoticeText& Messages() { return *NoticeText::Instance; }
    static Node& Bubble() { return *Messages().node().Find("textBg"); }
    static Text& Words() { return *Bubble().GetInChildren<Text>(); }
};

TEST_F(NoticeTextTest, TheFirstOfAFrameIsShownAndALaterOneTakesOverItsTime) {
    Messages().ShowFlashText("first", 1);
    Messages().ShowFlashText("dropped", 1);
    RunSeconds(1);
    EXPECT_EQ(Words().GetText(), "first");

    Messages().ShowFlashText("twenty letters long!", 2);
    // The new text is still up 2.4 seconds after its request and gone by 2.9, so what remained of
    // the first one's time did not hide it.
    RunSeconds(2.4);
    EXPECT_TRUE(Sees("\"twenty letters long!\""));
    RunSeconds(0.5);
    EXPECT_FALSE(Bubble().IsActive());
}

TEST_F(NoticeTextTest, ALongTextWrapsInAGrownBubbleAndStaysUntilItIsTakenOff) {
    int done = 0;
    Messages().ShowText("The horde is at the east gate, and the wall will not hold for long without tanks.",
                        [&] { ++done; });
    RunSeconds(6);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Words().Overflows());
    EXPECT_GT(Words().node().Size().y, 100);
    // The bubble follows the wrapped text, whose height plus 110 gives its own. The callback has
    // run once by now, but that does not close the bubble; OffText does.
    EXPECT_FLOAT_EQ(Bubble().Size().y, Words().node().Size().y + 110);
    EXPECT_TRUE(Bubble().IsActive());

    Messages().OffText();
    RunSeconds(0.3);
    EXPECT_FALSE(Bubble().IsActive());
}

// A missing word fails the test by itself.
TEST_F(NoticeTextTest, EveryComposedKeyHasItsWord) {
    for (const auto type : {CurrencyType::gold, CurrencyType::diamond, CurrencyType::potion, CurrencyType::energy}) {
        Messages().ShowNotEnough(type);
        Messages().ShowCurrencies(type);
    }
    TechCard card;
    for (const auto level : {LevelCard::COMMON, LevelCard::RARE, LevelCard::VERYRARE}) {
        card.level = level;
        Messages().ShowTextCannotUseCardBuff(card);
    }
}

TEST_F(NoticeTextTest, GainsStartATenthOfASecondApartAndAreKeptForTheNext) {
    const Node& gains = *Messages().node().Find("textBg2");
    const Node& parked = *Messages().node().Find("availableTrans");
    for (int i = 0; i < 3; ++i) Messages().ShowGetExp(Number(5));
    // Of three requests in one frame the first starts at once, the second after 0.1 seconds and
    // the third after 0.2. By 1.25 seconds all have ended and are parked, and the next gain takes
    // one of them, leaving two.
    EXPECT_EQ(gains.ChildCount(), 1);
    RunSeconds(0.15);
    EXPECT_EQ(gains.ChildCount(), 2);
    RunSeconds(1.1);
    EXPECT_EQ(gains.ChildCount(), 0);
    EXPECT_EQ(parked.ChildCount(), 3);

    Messages().ShowGetIntimacy(Number(40));
    ASSERT_EQ(gains.ChildCount(), 1);
    EXPECT_EQ(parked.ChildCount(), 2);
    EXPECT_FALSE(gains.Child(0).Child(1).IsActive()) << "a gain without a picture keeps none from its last use";
    RunSeconds(0.3);
    EXPECT_TRUE(Sees("\"+40 friendship\""));
}

}  // namespace
}  // namespace wk
