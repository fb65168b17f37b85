/*
 * Builds the radar dialog in two parts: a steel header with the level, progress, screen and
 * counters, and a paper below it for the picked signal's board. The members set here are the ones
 * the dialog's other methods write to, so all must exist before OnCreate hides the board. Empty
 * inserts hold the places of values that those methods supply.
 */
#include "ui/kit/kit.hpp"
#include "ui/rewards/rewards_view.hpp"
#include "worldmap/signals/signal_dialog.hpp"

namespace wk {
namespace {

constexpr Vec2 kSize{1120, 1880};
constexpr float kHeader = 1040;     // the steel that holds the radar, above the board's paper
constexpr float kScreenSide = 760;  // the radar's screen
constexpr float kScreenTop = 214;
constexpr float kTurnsRow = 1062;  // from the top, below the screen
// Blips stay on the screen: the area is smaller than the screen by a blip.
constexpr float kAreaInset = 120;

}  // namespace

void SignalDialog::OnBuild() {
    const auto frame = BuildFrame("SignalDialog", kSize, {.title = {"radar", "title"}, .header = kHeader});
    Node& steel = frame.root;

    radarLevelText = kit::Words(steel, "radarLevelText", at::TopLeft(250, -150, 380, 70), kit::Outlined(48).Left(),
                                {"radar", "level", {""}});
    radarProcessImage = kit::Bar(steel, "radarProcessImage", at::TopRight(-330, -150, 420, 56), BarTone::Purple);
    inforBtn = kit::IconButton(steel, "inforBtn", at::TopRight(-70, -150, 96, 96), "Icon/info");

    // The position is that of the centre, 214 + 380 = 594 below the top. The extra 28 makes a rim
    // of 14 on each side, which the map's inset takes off again.
    Node& screen =
        kit::Panel(steel, "screen", at::Top(0, -kScreenTop - kScreenSide / 2, kScreenSide + 28, kScreenSide + 28),
                   kit::Surface::Well)
            .node();
    radarMap = kit::Picture(screen, "radarMap", at::Fill(14), "Signal/rada_bg0");
    radarSearch = kit::Picture(radarMap->node(), "radarSearch", at::Fill(), "Signal/radar_sweep").node();
    // The area is 760 - 2 * 120 = 520 wide, so a centre lies at most 260 from the middle. Even a
    // selected blip, 106 from centre to edge, ends at 366, inside the screen's 380.
    signalTrans = radarMap->node().AddChild("signalTrans", at::Fill(kAreaInset));
    signalAvailableTrans = steel.AddChild("signalAvailableTrans", at::Centre(0, 0, 10, 10));
    // Inactive, so that the markers parked under it are not drawn.
    signalAvailableTrans->SetActive(false);

    Node& turns = kit::Panel(steel, "turns", at::TopLeft(250, -kTurnsRow, 400, 96), kit::Surface::Pill).node();
    kit::Picture(turns, "turnIcon", at::Left(40, 0, 84, 84), "Signal/signal_turn");
    signalNumberText = kit::Label(turns, "signalNumberText", at::Fill(96, 4, 20, 4), kit::Outlined(50));
    signalCdText = kit::Label(steel, "signalCdText", at::TopLeft(560, -kTurnsRow, 200, 60), kit::Outlined(40).Left());
    resetTime = kit::Words(steel, "resetTime", at::TopRight(-240, -kTurnsRow, 400, 70), kit::Outlined(40).Right(),
                           {"general", "reset time", {""}});

    Node& paper = frame.body;
    // Hint and board share the paper, and ShowBoard and HideBoard switch them so that one shows at
    // a time.
    boardHint = kit::Words(paper, "boardHint", at::Fill(60, 60, 60, 60), kit::Prose(46), {"radar", "pick"}).node();
    signalDetailPanel = paper.AddChild("signalDetailPanel", at::Fill());
    // The first insert is the rarity's name, the second its bonus; ShowBoard fills them in this
    // order.
    signalDesText = kit::Words(*signalDetailPanel, "signalDesText", at::TopBand(26, 70, 40), kit::Ink(48),
                               {"radar", "bonus", {"", ""}});
    Node& tray = kit::Panel(*signalDetailPanel, "tray", at::TopBand(110, 300, 28), kit::Surface::Groove).node();
    rewardsView = tray.AddChild("rewardsView", at::Fill(16, 44, 16, 40)).Add<RewardsView>(4, 1.1f);
    gotoBtn = kit::TextButton(*signalDetailPanel, "gotoBtn", at::Bottom(0, 120, 460, 136), ButtonTone::Blue,
                              {"UI", "active"});
}

}  // namespace wk
