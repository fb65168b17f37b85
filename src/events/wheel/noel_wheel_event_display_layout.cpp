/*
 * Builds the screen: a top block with the countdown, Santa's row and the milestone bar, the wheel
 * below it, and the spin button in the footer. It fills the Refs that the display's other methods
 * change later, so they rely on it having run. The turning part of the wheel is a node of its own
 * inside the stand; the rim, hub and pointer are its siblings, so they stay still while it turns
 * and yet grow with it.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/text.hpp"
#include "events/wheel/noel_wheel_event_display.hpp"
#include "foundation/number/number.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kWheelSize = 860;
constexpr float kLabelRadius = 290;
constexpr float kBarWidth = 900;
constexpr float kTopHeight = 620;  // the countdown, Santa and the bar

}  // namespace

void NoelWheelEventDisplay::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"noel wheel event", "title"}, .footer = 210});
    Node& page = frame.body.AddChild("page", at::Fill(0, 20, 0, 20));
    // Placed by its centre, so going down by half of its 620 puts its upper edge on the page's.
    Node& top = page.AddChild("top", at::Top(0, -kTopHeight / 2, 1160, kTopHeight));

    timeEventText = kit::Words(top, "timeEventText", at::Top(0, -40, 1000, 64), kit::Ink(44),
                               {"reward", "until end event", {"00:00:00"}});

    Node& santaRow = top.AddChild("santaRow", at::Top(0, -220, 1160, 300));
    kit::Panel(santaRow, "plate", at::Fill(0, 20, 0, 20), kit::Surface::Row);
    santaIcon = kit::Picture(santaRow, "santaIcon", at::Left(180, 0, 300, 300), "NoelWheel/santa").node();
    kit::Picture(santaRow, "snowFlakeIcon", at::Left(420, 30, 110, 110), "NoelWheel/snowflake");
    currentSnowFlakesText = kit::Label(santaRow, "currentSnowFlakesText", at::Left(640, 30, 300, 90), kit::Ink(64));
    kit::Words(santaRow, "snowFlakesCaption", at::Left(700, -50, 560, 56), kit::Ink(36),
               {"noel wheel event", "snowflakes"});
    coolDownSnowFlakesText = kit::Words(santaRow, "coolDownSnowFlakesText", at::Left(700, -100, 560, 50), kit::Ink(34),
                                        {"noel wheel event", "next snowflake", {"00:00"}});

    Node& bar = top.AddChild("bar", at::Bottom(0, 110, kBarWidth, 220));
    progressBar = kit::Bar(bar, "progressBar", at::Centre(0, -10, kBarWidth, 44), BarTone::Green);
    for (int order = 0; order < kMileStones; ++order) {
        // Distance from the bar's centre: a milestone at 500 of 1,000 gives 0.5 - 0.5 = 0, the
        // middle, and one at 1,000 gives 450, the right end. ShowBar divides by the same pointMax,
        // so the fill reaches a gift as its points are reached.
        const float x = kBarWidth * (static_cast<float>(Noel::pointRewardMileStones[order]) / Noel::pointMax - 0.5f);
        KitButton& button = kit::IconButton(bar, fmt::format("mileStone{}", order), at::Centre(x, 60, 110, 110),
                                            order == kMileStones - 1 ? "NoelWheel/gift_big" : "NoelWheel/gift");
        mileStoneTicks[order] =
            kit::Picture(button.node(), "taken", at::Centre(30, -30, 64, 64), "NoelWheel/tick").node();
        kit::Label(bar, fmt::format("point{}", order), at::Centre(x, -75, 160, 50), kit::Ink(38),
                   Number(Noel::pointRewardMileStones[order]).DisplayNumber());
        mileStones[order] = button;
    }

    // Takes the height that the top block leaves. As the stand's parent, it is the room FitWheel
    // measures.
    Node& show = page.AddChild("show", at::Fill(0, kTopHeight, 0, 0));
    stand = show.AddChild("stand", at::Centre(0, 0, kWheelSize, kWheelSize + 80));
    kit::Picture(*stand, "rim", at::Centre(0, -20, kWheelSize, kWheelSize), "NoelWheel/rim");
    spinRewardTrans = stand->AddChild("spinRewardTrans", at::Centre(0, -20, kWheelSize - 80, kWheelSize - 80));
    kit::Picture(*spinRewardTrans, "face", at::Fill(), "NoelWheel/face");
    for (int sector = 0; sector < kSectors; ++sector) {
        Node& spoke = spinRewardTrans->AddChild(fmt::format("sector{}", sector), at::Centre(0, 0, 10, 10));
        // The spoke sits at the wheel's centre, so turning it carries its label, 290 units out, to
        // the sector's place. Sector 0 is drawn at -36 degrees and comes to the top when the wheel
        // rests at 36.
        spoke.rotation = SectorAngle(sector);
        kit::Label(spoke, "points", at::Centre(0, kLabelRadius, 200, 80), kit::Outlined(60),
                   std::to_string(Noel::spinResult[sector]));
        kit::Picture(spoke, "flake", at::Centre(0, kLabelRadius - 85, 52, 52), "NoelWheel/snowflake");
    }
    kit::Picture(*stand, "hub", at::Centre(0, -20, 200, 200), "NoelWheel/hub");
    pointer = kit::Picture(*stand, "pointer", at::Top(0, -70, 120, 156), "NoelWheel/pointer").node();
    snowFlakesText = kit::Label(*stand, "snowFlakesText", at::Centre(0, -20, 400, 140), kit::Outlined(110));
    // Hidden until ShowPoint has a spin's points to tell.
    snowFlakesText->node().SetActive(false);

    spinBtn = kit::PriceButton(frame.footer, "spinBtn", at::Centre(0, 0, 520, 160), ButtonTone::Green,
                               "NoelWheel/snowflake", {"noel wheel event", "spin"});
}

}  // namespace wk
