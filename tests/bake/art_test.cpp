/*
 * Bakes small SVG sheets and checks the sprites, complaints and contact sheets that come out of
 * them. Most tests write a sheet, call BakeAndOpen, load sprites through Resources and compare
 * their geometry or the pixels that PixelOf decodes. The contact sheet is made straight from the
 * art folder without a bake, and the formula test needs no content at all.
 */
#include "bake/art.hpp"
#include "bake/baked.hpp"
#include "bake/contact_sheet.hpp"
#include "bake/formula.hpp"

namespace wk::bake {
namespace {

using Art = Baked;

// 0xRRGGBBAA, counted from the top left of the sprite's pixels.
std::uint32_t PixelOf(const Sprite& sprite, int x, int y) {
    // Coordinates may be negative or lie past the sprite, which is how the tests look into the
    // gutter around it. They still have to fall inside the page, since nothing checks the index.
    const std::vector<std::uint8_t> page = sprite.Page().Decode();
    const std::size_t at = 4 * ((sprite.Pixels().y + y) * sprite.Page().Width() + sprite.Pixels().x + x);
    // The first byte is widened before the shift, because 0xff moved by 24 does not fit a signed
    // int.
    return std::uint32_t{page[at]} << 24 | page[at + 1] << 16 | page[at + 2] << 8 | page[at + 3];
}

TEST_F(Art, ASpriteIsTrimmedButKeepsItsPlaceInItsBox) {
    Write("art/ui/things.svg", R"svg(<svg data-folder="My Art" viewBox="-50 -40 100 80">
        <symbol id="dot" data-pivot="-25 20"><rect class="r1" x="10" y="-30" width="20" height="10"/></symbol>
        <symbol id="coarse" data-scale=".5"><use href="#dot"/></symbol>
        <symbol id="panel" data-slice="1 2 3 4"><rect class="e1" x="-50" y="-40" width="50" height="80"/></symbol>
    </svg>)svg");
    BakeAndOpen();

    const Sprite dot = Resources::LoadSprite("My Art/dot");
    EXPECT_EQ(dot.Size(), (Vec2{100, 80}));
    // The pivot is a share of the box from its lower left. From x = -50 to -25 is 25 of 100, and y
    // = 20 lies 60 below the top, so 20 of 80 above the foot.
    EXPECT_EQ(dot.Pivot(), (Vec2{0.25f, 0.25f}));
    // The rectangle covers 60 to 80 across and, counted from the foot, 60 to 70 up. The trim
    // leaves a margin of two pixels on each side.
    EXPECT_EQ(dot.Quad(), (Rect{{58, 58}, {82, 72}}));
    EXPECT_EQ(PixelOf(dot, 2, 2), 0xff0000ff);
    EXPECT_EQ(PixelOf(dot, -2, 5), 0xff000000) << "colour bleeds into the clear gutter";

    const Sprite coarse = Resources::LoadSprite("My Art/coarse");
    // At half scale the two pixels of margin are worth four units, so 60 to 80 becomes 56 to 84.
    // Those 28 units make 14 pixels.
    EXPECT_EQ(coarse.Quad(), (Rect{{56, 56}, {84, 74}}));
    EXPECT_EQ(coarse.Pixels().width, 14);

    const Sprite panel = Resources::LoadSprite("My Art/panel");
    // A sliced sprite keeps its whole box although its right half is empty, because the borders
    // are measured from the box's edges.
    EXPECT_EQ(panel.Quad(), (Rect{{0, 0}, {100, 80}}));
    // The four numbers of data-slice run left, top, right, bottom.
    EXPECT_EQ(panel.Border(), (SliceBorder{.left = 1, .bottom = 4, .right = 3, .top = 2}));
    EXPECT_EQ(PixelOf(panel, -4, -4), 0x00ff00ff) << "the gutter repeats an edge that is drawn";
    EXPECT_EQ(&panel.Page(), &dot.Page());
    // The values are joined with a bitwise or, so the remainder is zero only if every one of them
    // is a multiple of four.
    for (const Sprite& sprite : {dot, coarse, panel})
        EXPECT_EQ((sprite.Pixels().x | sprite.Pixels().y | sprite.Page().Width() | sprite.Page().Height()) % 4, 0);
}

TEST_F(Art, SharedPartsAreRecolouredAndKeepTheirOwnNames) {
    const auto writeLibrary = [&](std::string_view fallback) {
        // The doubled braces come out of the formatting as {tone}, while the empty pair takes the
        // fallback. With "r" a plain use of the block therefore gets class r1.
        Write("art/lib/parts.svg", fmt::format(R"svg(<svg><rect id="shape" width="8" height="8"/>
            <g id="block" data-tone="{}"><use href="#shape" class="{{tone}}1"/></g></svg>)svg",
                                               fallback));
    };
    writeLibrary("r");
    // The sheet has an empty "shape" of its own. If the library's block picked that one up, the
    // pixels below would be clear. The data-each line makes block_red with tone r and block_green
    // with tone e.
    Write("art/ui/blocks.svg", R"svg(<svg data-folder="B" viewBox="0 0 8 8"><defs><g id="shape"/></defs>
        <symbol id="block"><use href="#block"/></symbol>
        <symbol id="block_{colour}" data-each="colour tone: red r, green e"><use href="#block"/></symbol>
    </svg>)svg");
    BakeAndOpen();
    EXPECT_EQ(PixelOf(Resources::LoadSprite("B/block"), 4, 4), 0xff0000ff);
    EXPECT_EQ(PixelOf(Resources::LoadSprite("B/block_red"), 4, 4), 0xff0000ff);
    EXPECT_EQ(PixelOf(Resources::LoadSprite("B/block_green"), 4, 4), 0x00ff00ff);

    // Only the library changes while the sheet keeps its text, so a cache that looked at the sheet
    // alone would still give red.
    writeLibrary("e");
    BakeAndOpen();
    EXPECT_EQ(PixelOf(Resources::LoadSprite("B/block"), 4, 4), 0x00ff00ff) << "the cache must notice the library";
}

TEST_F(Art, FramesFollowTheirKeysAndComeInNaturalOrder) {
    Write("art/fx/slide.svg", R"svg(<svg data-folder="Anim" viewBox="0 0 200 20" data-frames="12">
        <rect x="{10~120}" width="5" height="5"/></svg>)svg");
    BakeAndOpen();
    const std::vector<Sprite> frames = Resources::LoadSprites("Anim/slide");
    ASSERT_EQ(frames.size(), 12u);
    // Twelve frames from 10 to 120 step by 10, and the margin of two moves the left edge to 8 + 10
    // * i. In plain text order frame 10 would come right after frame 1 and give 108 where 28 is
    // expected.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(frames[i].Quad().min.x, 8 + 10 * i);
}

TEST_F(Art, AnOutlineFollowsTheSilhouetteOnly) {
    // The slice keeps the sprite untrimmed, so pixel positions equal the coordinates in the sheet.
    Write("art/ui/pair.svg", R"svg(<svg data-folder="O" viewBox="0 0 60 40" data-slice="1">
        <g class="r1" data-outline="4 #00f">
          <rect x="10" y="10" width="20" height="20"/><rect x="30" y="10" width="20" height="20"/>
        </g></svg>)svg");
    BakeAndOpen();
    const Sprite pair = Resources::LoadSprite("O/pair");
    // The shape starts at x = 10 and the outline is 4 wide, so 7 lies in it and 4 lies outside.
    EXPECT_EQ(PixelOf(pair, 7, 20), 0x0000ffff);
    // Here the two rectangles touch. An outline drawn around each of them would show blue.
    EXPECT_EQ(PixelOf(pair, 30, 20), 0xff0000ff);
    // Only the alpha is compared, because a clear pixel may still carry a colour that bled into
    // it.
    EXPECT_EQ(PixelOf(pair, 4, 20) & 0xff, 0u);
}

TEST_F(Art, AFullAtlasSpillsOntoAnotherPage) {
    Write("art/ui/tiles.svg", R"svg(<svg data-folder="T" viewBox="0 0 1000 1000">
        <symbol id="{n}" data-each="n: 1..17"><rect width="1000" height="1000" fill="rgb({n},0,0)"/></symbol></svg>)svg");
    BakeAndOpen();
    const std::vector<Sprite> tiles = Resources::LoadSprites("T");
    ASSERT_EQ(tiles.size(), 17u);
    std::map<const AtlasPage*, std::uint32_t> lastOnPage;
    // Later tiles overwrite earlier ones, so one tile is left for each page and each page is
    // decoded once.
    for (std::uint32_t i = 0; i < tiles.size(); ++i) lastOnPage[&tiles[i].Page()] = i;
    EXPECT_EQ(lastOnPage.size(), 2u);
    // The names count from 1, so tile i has a red of i + 1: the last one, i = 16, gives
    // 0x110000ff. The far corner shows that the tile was not cut off.
    for (const auto& [page, i] : lastOnPage) EXPECT_EQ(PixelOf(tiles[i], 999, 999), (i + 1) << 24 | 0xff);
}

TEST_F(Art, ASlipNamesItsFileAndLine) {
    const auto sprite = [](std::string_view body) {
        // The line break puts the body on the second line, which is why the complaints expect
        // ":2:".
        return fmt::format("<svg data-folder='A' viewBox='0 0 9 9'>\n{}</svg>", body);
    };
    // The arc's flags are packed together in "011 1" and must still be read, as the complaint
    // starts at the curve, which has three numbers instead of four. A slice of 5 from both sides
    // needs 10 of the 9 units.
    ExpectComplaints("art/ui/bad.svg",
                     {{sprite("<g>"), ":2: Opening and ending tag mismatch"},
                      {sprite("<use href='#nowhere'/>"), ":2: nothing has the id \"nowhere\""},
                      {sprite("<g id='a'><use href='#a'/></g>"), ":2: \"a\" uses itself"},
                      {sprite("<rect class='r'/>"), ":2: unknown class \"r\""},
                      {sprite("<cirle/>"), ":2: unknown element"},
                      {sprite("<path d='M0 0a1 1 0 011 1q1 2 3z'/>"), ":2: broken path data at \"q1 2 3z\""},
                      {sprite("<g transform='rotate(1 2)'/>"), ":2: broken transform"},
                      {sprite("<rect x='{1+}'/>"), ":2: a number is missing"},
                      {sprite("<symbol id='a' data-slice='5'/>"), ":2: data-slice leaves no middle"},
                      {sprite("<symbol id='a'/><symbol data-name='a'/>"), "\"A/a\" is also made by"},
                      {"<svg viewBox='0 0 9 9'/>", "needs a data-folder"},
                      {"<svg data-folder='A' viewBox='0 0 9000 9'/>", "9000 x 9 pixels"}});
}

TEST_F(Art, AContactSheetShowsAFoldersPicturesSideBySide) {
    Write("art/ui/things.svg", R"svg(<svg data-folder="Things" viewBox="0 0 100 80">
        <symbol id="dot"><rect class="r1" width="100" height="80"/></symbol>
        <symbol id="bar"><rect class="e1" width="100" height="80"/></symbol>
    </svg>)svg");
    const ArtLibrary library(content);
    const auto pictures = PicturesIn(content / "art/ui", library);
    ASSERT_EQ(pictures.size(), 2u);
    const auto sheet = scratch.File("sheet.png");
    WriteContactSheet(pictures, sheet, 1);

    // The size stands in the PNG's header, big-endian, after its signature and the header's own tag.
    const std::string png = ReadFile(sheet);
    ASSERT_GT(png.size(), 24u);
    const auto word = [&](std::size_t at) {
        // Going through unsigned char keeps bytes above 127 from turning negative and spoiling the
        // sum.
        return static_cast<int>(static_cast<unsigned char>(png[at]) << 24 |
                                static_cast<unsigned char>(png[at + 1]) << 16 |
                                static_cast<unsigned char>(png[at + 2]) << 8 | static_cast<unsigned char>(png[at + 3]));
    };
    // Two pictures of 100 by 80 side by side need a width of 200, and a second row would take the
    // height to 160.
    EXPECT_GE(word(16), 200);
    EXPECT_GE(word(20), 80);
    EXPECT_LT(word(20), 160) << "two small pictures fit one row";

    EXPECT_THAT([&] { WriteContactSheet({}, sheet); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("there is nothing to show")));
}

TEST(Formula, CoversArithmeticAndKeyframes) {
    // A bare name is pasted as text, so n stays "03", but in arithmetic it counts as 3. Angles are
    // in degrees and the remainder takes the divisor's sign. At t = .25 a range of three keys is
    // halfway to its middle one, and outside its keys a value holds: 7 before .5, 3 after .2.
    // Easing gives 16 * .25² = 1 for in and 16 * (1 - .75²) = 7 for out.
    const std::pair<std::string_view, std::string_view> cases[] = {{"{tone}2 {n}", "g2 03"},
                                                                   {"{1+n*2} {-(n-1)/4} {-1%3}", "7 -0.5 2"},
                                                                   {"{10*cos(60)} {sin(180)}", "5 0"},
                                                                   {"{0~100}", "25"},
                                                                   {"{0~100~0}", "50"},
                                                                   {"{7@.5~9}", "7"},
                                                                   {"{0~n@.2}", "3"},
                                                                   {"{0~16 in} {0~16 out} {0~16 step}", "1 7 0"}};
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(FillFormulas(text, {{"t", ".25"}, {"n", "03"}, {"tone", "g"}}), filled) << text;
    // The range keeps the leading zero of its start, and i numbers the entries from zero.
    EXPECT_EQ(ParseEach("n: 09..10"), (std::vector<Variables>{{{"i", "0"}, {"n", "09"}}, {{"i", "1"}, {"n", "10"}}}));
}

}  // namespace
}  // namespace wk::bake
