/*
 * Checks rich text from parsing to pixels: tags, measuring, wrapping, shrinking, the caret, and
 * the reuse of glyphs in the atlas. Measuring makes no glyphs, whereas building a frame does, so
 * the later tests build frames and watch the glyph count. The default size is 40 with lines of 48,
 * and the text fills a canvas that reaches 100 units each way from its centre; most expected
 * numbers rest on these.
 */
#include "engine/render/drawing_test.hpp"

namespace wk {
namespace {

class TextTest : public DrawingTest {
protected:
    static float Width(std::string_view rich) { return Text::Measure(rich, {}).x; }
    // Building the frame also makes the glyphs it needs, so some tests call this only for that
    // effect.
    static int Quads() { return static_cast<int>(Renderer::Current().Build(kSide, kSide).Quads().size()); }

    Text& text = canvas.AddChild("text", at::Fill()).Add<Text>();
};

TEST_F(TextTest, TagsAreReadAndEverythingElseIsShownAsWritten) {
    // A surplus closing tag is swallowed, but malformed or unknown tags stay as text. Each broken
    // UTF-8 sequence (a stray byte, an overlong form, a surrogate, a value out of range, a cut-off
    // end) becomes one replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"a<color=red>b<color=#11223344>c</color></color></color>d", "abcd"},
        {"1 < 2 <b> <color=#12345> <color=mauve> <color=red", "1 < 2 <b> <color=#12345> <color=mauve> <color=red"},
        {"Привет İğş Việt 😀", "Привет İğş Việt 😀"},
        {"\xFF-\xC0\x80-\xED\xA0\x80-\xF7\xBF\xBF\xBF-\xE2\x82", "\uFFFD-\uFFFD-\uFFFD-\uFFFD-\uFFFD"},
        {"<color=red>" + Text::Escape("</color><lt><color=blue>x") + "</color>", "</color><lt><color=blue>x"}};
    for (const auto& [rich, plain] : cases) {
        text.SetText(rich);
        EXPECT_EQ(text.PlainText(), plain);
        EXPECT_GT(Quads(), 0);
        // A literal is not parsed, so even the surplus closing tag is shown.
        text.SetLiteral(plain + "</color>");
        EXPECT_EQ(text.PlainText(), plain + "</color>");
    }
}

TEST_F(TextTest, TypedTextKeepsItsColoursAndItsPlace) {
    text.SetText("<color=#00FF00>H</color>H");
    text.color = kRed;
    text.outlineWidth = 3;
    text.outlineColor = kBlue;
    // The tag's colour replaces the text's own: multiplied with red, green would come out black.
    const int green = Count(kGreen);
    EXPECT_GT(green, 100);
    EXPECT_GT(Count(kRed), 100);
    EXPECT_GT(Count(kBlue), 100);
    text.visibleCharacters = 1;
    // The hidden letter still counts in the layout, so the first one does not shift as the text is
    // typed.
    EXPECT_EQ(Count(kGreen), green);
    EXPECT_EQ(Count(kRed), 0);
}

TEST_F(TextTest, MeasuresAreKernedAndRightAtOnceWithoutRasterising) {
    for (const auto& [left, right] : {std::pair{"A", "V"}, {"Г", "А"}, {"T", "ạ"}})
        EXPECT_LT(Width(std::string(left) + right), Width(left) + Width(right) - 1) << left;

    text.SetActive(false);
    text.SetText("wall wall");
    text.wrap = true;
    // The width is taken at size 40, where both words fit on one line. At size 50 they no longer
    // do and wrap into two lines of 60, hence 120.
    text.node().SetSize({text.PreferredWidth(), 0});
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 48);
    text.size = 50;
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 120);
    EXPECT_NEAR(Text::Measure("wall wall\nwall", {}, 100).x, Width("wall"), 0.01f);
    EXPECT_FLOAT_EQ(Text::Measure("wall wall\nwall", {}, 100).y, 3 * 48);
    // A width too small for any letter still puts one on each line.
    EXPECT_FLOAT_EQ(Text::Measure("abc", {}, 1).y, 3 * 48);
    EXPECT_EQ(Renderer::Current().Glyphs().GlyphCount(), 0);
}

TEST_F(TextTest, AClosingCountWrapsTogetherWithItsWord) {
    // Room for both words but not the count. Plain wrapping would leave "×10" alone on the second
    // line; instead the second word goes down with it.
    const float room = Width("wall wall") + 1;
    const float wordAndCount = Width("wall ×10");
    EXPECT_NEAR(Text::Measure("wall wall ×10", {}, room).x, wordAndCount, 0.01f);
}

TEST_F(TextTest, ItShrinksBeforeItSplitsAWordAndIsCutOnlyAtItsSmallest) {
    text.SetText("Barracks");
    text.node().SetSize({Width("Barracks") * 0.76f, 200});
    EXPECT_TRUE(text.Overflows());
    text.minSize = 20;
    for (const bool wrap : {false, true}) {
        text.wrap = wrap;
        // 76% of size 40 is 30.4, so 30 is the size that fits. With wrapping on it is still
        // shrunk, not split.
        EXPECT_EQ(text.FittedSize(), 30);
        EXPECT_FALSE(text.Overflows());
    }
    text.SetText("Barracks and everything that stands behind them");
    text.node().SetSize({100, 50});
    for (const bool wrap : {false, true}) {
        text.wrap = wrap;
        EXPECT_EQ(text.FittedSize(), 20);
        EXPECT_TRUE(text.Overflows());
        const int dark = Count(kBlack);
        Clip& clip = text.node().Add<Clip>();
        // Clipping to the box changes nothing, so the text had already kept its ink inside.
        EXPECT_EQ(Count(kBlack), dark) << "ink outside the box";
        // Removed before the next round, whose first count must be taken without a clip.
        clip.Destroy();
    }
}

TEST_F(TextTest, TheCaretFollowsAlignmentAndLines) {
    text.SetText("ab\nc");
    text.align = Align::Left;
    text.verticalAlign = VerticalAlign::Top;
    // The caret sits at the middle of its line: 100 - 24 = 76, and one line lower 28. Index 4 is
    // the end of the text, as the line break counts as a character.
    EXPECT_LT(Distance(text.CaretPosition(0), {-100, 76}), 0.01f);
    EXPECT_LT(Distance(text.CaretPosition(4), {-100 + Width("c"), 28}), 0.01f);
    text.align = Align::Right;
    text.verticalAlign = VerticalAlign::Bottom;
    EXPECT_LT(Distance(text.CaretPosition(4), {100, -76}), 0.01f);
}

TEST_F(TextTest, GrowingTextReusesAFewSizesAndEndsSharp) {
    text.SetText("H");
    const Bitmap atRest = Shoot();
    for (int frame = 1; frame <= 60; ++frame) {
        text.node().SetScale(ToFloat(frame) / 60);
        engine.Frame(Engine::kFrameSeconds, [] { Shoot(); });
    }
    EXPECT_LT(Renderer::Current().Glyphs().GlyphCount(), 8);
    // The last step has already reached scale 1; one more frame without a change of scale brings
    // back the sharp picture.
    RunFrames(1);
    EXPECT_TRUE(Shoot().pixels == atRest.pixels);
}

TEST_F(TextTest, AReadyNumberFindsEveryDigitMadeWhereverItFalls) {
    text.KeepReady(U"0123456789");
    text.outlineWidth = 3;
    text.SetText("7");
    Quads();
    // Taken after showing only "7", so any digit not made ahead would raise the count below.
    const int made = Renderer::Current().Glyphs().GlyphCount();
    for (const float offset : {0.0f, 0.2f, 0.45f, 0.7f, 0.9f})
        for (const std::string_view number : {"1234", "567890", "9"}) {
            text.node().placement.position = {offset, 0};
            text.SetText(number);
            Quads();
            EXPECT_EQ(Renderer::Current().Glyphs().GlyphCount(), made) << number << " at " << offset;
        }
}

// Another text may have made its first glyphs at that size, so that its first drawing makes nothing new: it still
// makes the rest then, rather than in the middle of its first change.
TEST_F(TextTest, AReadyNumberMakesItsDigitsAsItFirstShowsThoughItsFirstAreMadeAlready) {
    canvas.AddChild("plain", at::Fill()).Add<Text>("7");
    Quads();
    text.KeepReady(U"0123456789");
    text.SetText("7");
    Quads();
    const int made = Renderer::Current().Glyphs().GlyphCount();
    text.SetText("1234567890");
    Quads();
    EXPECT_EQ(Renderer::Current().Glyphs().GlyphCount(), made);
}

// A number over figures that scale under a zooming camera: made for its whole range as the scene starts, it finds
// every digit at any scale inside it, and beyond it makes them as it first shows.
TEST_F(TextTest, ANumberOfFewSizesFindsEveryDigitMadeAheadAcrossItsRange) {
    GlyphAtlas& atlas = Renderer::Current().Glyphs();
    text.isDrawnFromFewSizes = true;
    text.outlineWidth = 3;
    text.KeepReady(U"0123456789");
    // Makes the glyphs before anything is drawn, so outline and characters have to be set first.
    text.PrepareFewSizes(0.5f, 2.5f);
    const int made = atlas.GlyphCount();
    EXPECT_GT(made, 0);
    for (const float scale : {0.5f, 0.83f, 1.0f, 1.61f, 2.5f})
        for (const std::string_view number : {"1234", "567890", "9"}) {
            text.node().SetScale(scale);
            text.node().placement.position = {scale / 3, 0};
            text.SetText(number);
            EXPECT_GT(Quads(), 0);
            EXPECT_EQ(atlas.GlyphCount(), made) << number << " at " << scale;
        }
    text.node().SetScale(4);
    Quads();
    EXPECT_GT(atlas.GlyphCount(), made);
}

// A camera that comes closer than the atlas's largest glyphs, as on a tall screen: the sizes stop at the largest.
TEST_F(TextTest, ANumberOfFewSizesStopsAtTheLargestGlyphs) {
    text.KeepReady(U"0123456789");
    // The upper scale asks for glyphs of twice the largest size.
    text.PrepareFewSizes(1, 2 * GlyphAtlas::kMaxSize / text.size);
    EXPECT_GT(Renderer::Current().Glyphs().GlyphCount(), 0);
}

}  // namespace
}  // namespace wk
