/*
 * Builds the slot machine's screen as a tree of nodes and keeps references to the parts that
 * change later, such as the reels, the prize rows and the countdown. The prize table has a fixed
 * height at the foot of the page, and the show above it takes whatever height is left. A prize
 * row's index is also the result it stands for, so the arrays filled here can be indexed by a
 * draw's result. The sliding parts are listed last, once the nodes they point to exist.
 */
#include "engine/assets/resources.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/text.hpp"
#include "engine/particles/particle_system.hpp"
#include "events/slots/slot_machine_control.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/twinkle.hpp"
#include "ui/money/money_up.hpp"

namespace wk {
namespace {

using Table = SlotMachineTable;

constexpr float kPageWidth = 1100;
// Windows 290 wide set 320 apart leave 30 between neighbours.
constexpr float kReelGap = 320;
constexpr Vec2 kReelSize{290, 340};
constexpr float kRowHeight = 80;
constexpr float kRowPitch = 88;
constexpr float kTitleHeight = 170;
constexpr float kMachineHeight = 380;
constexpr float kBandHeight = 100;  // the Wednesday band
constexpr float kShowHeight = 672;  // the room above the table on the shortest phone
// Has to hold the headings, seven rows and the bet buttons. The seventh row's centre lies 88 + 6 *
// 88 = 616 below the table's top and its lower edge at 656; the bet buttons' node begins at 828 -
// 152 = 676, which leaves 20 to spare.
constexpr float kTableHeight = 828;
// Comes to -88 from the table's top. The headings use the same sum and come to -24, so a change of
// kShowHeight shifts both together against the table.
constexpr float kFirstRowY = -760 + kShowHeight;

// Sparks as a reel's symbol lands.
ParticleStyle Landing() {
    // Does not start with its node, so opening the screen throws no sparks. The 12 particles of a
    // burst leave together, upwards within 30 degrees of vertical, and gravity pulls them back.
    return {.sprites = {"Textures/Particles/spark", "Textures/Particles/star"},
            .bursts = {{12}},
            .playsOnEnable = false,
            .shape = EmitterShape::Box,
            .area = {240, 40},
            .lifetime = {0.3f, 0.55f},
            .speed = {260, 620},
            .direction = {60, 120},
            .gravity = {0, -900},
            .size = {26, 48},
            .colors = {kWhite, palette::kGold},
            .sizeOverLife = {1, 0.3f}};
}

// Coins thrown up over the machine on a win.
ParticleStyle GoldBurst() {
    // A coin thrown straight up at 1300 against a gravity of 2200 turns after about 0.6 seconds,
    // so even the fastest is falling before its life of at least 0.8 seconds ends.
    return {.sprites = {"Textures/Card/small_gold"},
            .bursts = {{26}},
            .playsOnEnable = false,
            .area = {400, 120},
            .lifetime = {0.8f, 1.3f},
            .speed = {700, 1300},
            .direction = {50, 130},
            .gravity = {0, -2200},
            .size = {60, 90},
            .spin = {-300, 300},
            .alphaOverLife = {1, 1, 1, 0}};
}

// Glitter along the lit prize row until its claim.
ParticleStyle RowGlitter() {
    // Loops, so it runs on until it is stopped. At 18 a second, each living 0.7 seconds, about 12
    // or 13 sparks are alive at a time.
    return {.sprites = {"Textures/Particles/spark"},
            .rate = 18,
            .loops = true,
            .playsOnEnable = false,
            .shape = EmitterShape::Box,
            .area = {1000, 90},
            .lifetime = 0.7f,
            .size = {24, 44},
            .colors = {kWhite, palette::kGold},
            .sizeOverLife = {0, 1, 0}};
}

// What a prize row asks of the reels, drawn small at its left.
void ShowPattern(Node& row, int result) {
    Node& pattern = row.AddChild("pattern", at::Left(170, 0, 300, kRowHeight));
    const auto face = [&pattern](int kind, float x) {
        kit::Picture(pattern, "face", at::Centre(x, 0, 82, 82), fmt::format("SlotMachine/face_{}", kind));
    };
    // Results 0 to 4 repeat their own symbol three times, so row 4 shows three lucky symbols while
    // row 6, in the last branch, shows just one.
    if (result < Table::kPair) {
        for (const float x : {-90.0f, 0.0f, 90.0f}) face(result, x);
    } else if (result == Table::kPair) {
        kit::Words(pattern, "pair", at::Fill(0, 10, 0, 10), kit::Ink(40), {"slot machine", "any pair"});
    } else {
        face(Table::kLuckySymbol, 0);
    }
}

// A part of the show, its centre `above` the foot when the parts stand shut together, raised by `share` of the spare
// room: the gaps below it.
Placement ShowPart(float share, float above, float w, float h) {
    // Example: in a show 1050 high the spare room is 1050 - 650 = 400. The band's centre is raised
    // by 100, the machine's by 200 and the title's by 300, which leaves 100 below each part and
    // 100 over the title. The sum of heights must match the parts placed with it, or the gaps stop
    // being equal.
    constexpr float kParts = kTitleHeight + kMachineHeight + kBandHeight;
    return at::Anchor({0.5f, share}, 0, above - share * kParts, w, h);
}

}  // namespace

void SlotMachineControl::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"slot machine", "slot machine"}, .footer = 210});
    // The prizes and bets keep to the foot of the paper. Above them the sign, the machine and the Wednesday band
    // stand a quarter of the spare room apart, so that a taller phone spreads it evenly rather than in two holes.
    Node& page = frame.body.AddChild("page", at::Fill(0, 30, 0, 20));
    Node& table = page.AddChild("table", at::Bottom(0, kTableHeight / 2, kPageWidth, kTableHeight));
    Node& above = page.AddChild("above", at::Fill(0, 0, 0, kTableHeight));
    Node& show = above.AddChild("show", at::Fill());

    Node& title =
        show.AddChild("title", ShowPart(0.75f, kBandHeight + kMachineHeight + kTitleHeight / 2, 940, kTitleHeight));
    titleImage = kit::Picture(title, "titleImage", at::Fill(), "SlotMachine/title/0");
    // This path carries the Textures prefix, which the paths given to kit::Picture leave out.
    titleSprites = Resources::LoadSprites("Textures/SlotMachine/title");
    kit::Words(title, "sign", at::Fill(90, 38, 90, 48), kit::Outlined(80), {"slot machine", "jackpot"});

    spinMachine = show.AddChild("spinMachine", ShowPart(0.5f, kBandHeight + kMachineHeight / 2, 1040, kMachineHeight));
    kit::Picture(*spinMachine, "cabinet", at::Fill(), "SlotMachine/cabinet");
    for (int reel = 0; reel < Table::kReels; ++reel) {
        // Centres the three windows at -320, 0 and 320.
        const float x = kReelGap * ToFloat(reel - 1);
        Node& window = spinMachine->AddChild(fmt::format("reel{}", reel), at::Centre(x, 0, kReelSize.x, kReelSize.y));
        kit::Picture(window, "drum", at::Fill(), "SlotMachine/reel");
        Node& inside = window.AddChild("inside", at::Fill(10));
        // Cuts the symbols off at the window's edge as they pass. The landing effect hangs on the
        // window instead, outside the clip, so its sparks can fly beyond the reel.
        inside.Add<Clip>();
        slot[reel] = inside.AddChild("slot", at::Fill());
        effectSlot[reel] = window.AddChild("effectSlot", at::Centre()).Add<ParticleSystem>(Landing());
    }
    // Added after the reels because the line crosses all three windows.
    kit::Picture(*spinMachine, "payline", at::Centre(0, 0, 1040, 24), "SlotMachine/payline");
    goldExplode = spinMachine->AddChild("goldExplode", at::Centre(0, 100)).Add<ParticleSystem>(GoldBurst());

    eventInforObj = show.AddChild("eventInforObj", ShowPart(0.25f, kBandHeight / 2, 1040, kBandHeight));
    kit::Panel(*eventInforObj, "plate", at::Fill(), kit::Surface::Pill);
    kit::Picture(*eventInforObj, "x2", at::Left(66, 0, 110, 110), "SlotMachine/x2");
    kit::Words(*eventInforObj, "wednesday", at::Fill(130, 4, 30, 50), kit::Outlined(38), {"slot machine", "wednesday"});
    eventTimeText = kit::Words(*eventInforObj, "eventTimeText", at::Fill(130, 50, 30, 4), kit::Outlined(36),
                               {"reward", "until end event", {"00:00:00"}});
    eventTimeText->text->KeepReady(kit::kAmountCharacters);

    titleBet = table.AddChild("titleBet", at::Top(0, -696 + kShowHeight, 1040, 40));
    kit::Words(*titleBet, "bet", at::Centre(20, 0, 260, 60), kit::Ink(40), {"slot machine", "bet"});
    kit::Words(*titleBet, "prize", at::Right(-190, 0, 300, 60), kit::Ink(40), {"slot machine", "prize"});

    betPrice = table.AddChild("betPrice", at::Fill());
    for (int row = 0; row < Table::kRows; ++row) {
        KitButton& button = kit::BareButton(*betPrice, fmt::format("betSlotBtn{}", row),
                                            at::Top(0, kFirstRowY - kRowPitch * ToFloat(row), 1040, kRowHeight));
        // A white tint leaves the colours as they are, so a row that can't be pressed doesn't look
        // greyed out.
        button.SetDisabledTint(kWhite);
        kit::Panel(button.node(), "plate", at::Fill(), kit::Surface::Row);
        ShowPattern(button.node(), row);
        betValueText[row] = kit::Amount(button.node(), "betValueText", at::Centre(20, 0, 260, 70), kit::Ink(42));
        rewardValueText[row] = kit::Amount(button.node(), "rewardValueText", at::Right(-190, 0, 300, 70), kit::Ink(48));
        x2TitleObj[row] = kit::Picture(button.node(), "x2TitleObj", at::Right(-46, 0, 80, 80), "SlotMachine/x2").node();
        betSlotBtn[row] = button;
    }
    // One emitter serves all seven rows. It starts at the centre of their parent, not on a row,
    // and has to be moved to the lit one.
    winSparkle = betPrice->AddChild("winSparkle", at::Centre()).Add<ParticleSystem>(RowGlitter());

    betOption = table.AddChild("betOption", at::Bottom(0, 82, 1040, 140));
    hlSelected = kit::Picture(*betOption, "hlSelected", at::Fill(-14), "SlotMachine/selected").node();
    // The offset of option - 1 centres the row of buttons for three bets: -350, 0 and 350.
    for (int option = 0; option < std::ssize(betOpBtn); ++option) {
        betOpBtn[option] = kit::PriceButton(*betOption, fmt::format("betOpBtn{}", option),
                                            at::Centre(350 * ToFloat(option - 1), 0, 320, 130), ButtonTone::Blue,
                                            "Card/small_gold", {"slot machine", fmt::format("bet {}", option)});
    }
    // Starts on option 0, in step with currentBet, which is 0 at first. The frame's fill of -14
    // makes it reach 14 past its parent on each side.
    hlSelected->SetParent(betOpBtn[0]->node());

    spinBtn = kit::PriceButton(frame.footer, "spinBtn", at::Centre(0, 0, 520, 160), ButtonTone::Green,
                               "Card/small_diamond", {"slot machine", "spin"});
    diamondPriceText = spinBtn->price;
    // The fee and the stake rise beside the button that paid them.
    moneyUp = frame.footer.AddChild("moneyUp", at::Centre(420, 0)).Add<MoneyUp>();
    moneyUp->pos = {Vec2{0, -50}, Vec2{0, 50}};
    spinBtn->node().AddChild("twinkle", at::Centre()).Add<ParticleSystem>(kit::Twinkle({460, 120}));

    posWaitedItem = node().AddChild("posWaitedItem");
    posWaitedItem->SetActive(false);
    // Six spare images, two for each reel, hidden while they hang under the inactive node.
    for (int free = 0; free < Table::kReels * 2; ++free)
        kit::Picture(*posWaitedItem, "item", at::Centre(0, 0, 200, 200), "SlotMachine/face_0");

    // The offsets of 1242 exceed the page's width of 1100, so these parts begin wholly beside
    // their places, the prize rows from the left and the others from the right. The resting places
    // are left at zero here and must be filled in before a part slides.
    for (const auto& [part, offset] : std::initializer_list<std::pair<Node*, Vec2>>{{&title, {0, 300}},
                                                                                    {&*spinMachine, {0, 960}},
                                                                                    {&spinBtn->node(), {0, -300}},
                                                                                    {&*titleBet, {1242, 0}},
                                                                                    {&*betPrice, {-1242, 0}},
                                                                                    {&*eventInforObj, {1242, 0}},
                                                                                    {&*betOption, {1242, 0}}})
        slidingParts.push_back({part, offset, {}});
}

}  // namespace wk
