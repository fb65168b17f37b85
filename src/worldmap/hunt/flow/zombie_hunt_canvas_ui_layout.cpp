/*
 * Builds the hunt's interface in one pass on two canvases: the plates, back button and count-down
 * on the lower one, the start, bet and end panels on the higher one over a shared shade. OnBuild
 * stores the controls in the class's members as it makes them, which is how the rest of the class
 * and its callers reach them. Plate and ModeButton make the repeated pieces, so both sides' plates
 * and the three mode buttons keep the same shape.
 */
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"
#include "ui/kit/result_banner.hpp"
#include "ui/rewards/rewards_view.hpp"
#include "worldmap/hunt/flow/zombie_hunt_canvas_ui.hpp"

namespace wk {
namespace {

// The scores sit over the gun's canvas; the panels over the lock that the scope raises.
constexpr int kHudOrder = 1;
constexpr int kPanelsOrder = 3;
// The plates stand side by side about the middle of the screen. Their centres lie at 560 / 2 + 20
// = 300 to either side, which leaves a gap of 40 between them.
constexpr float kPlateWidth = 560;
constexpr float kPlateHeight = 250;
// The buttons are 170 high, so a gap of 200 leaves 30 between two rows. The lower two rows drop 60
// more to make room for the arena's time line: the rows lie at -320, -580 and -780.
constexpr float kModeRowGap = 200;
constexpr Vec2 kStartPanelSize{1040, 1330};
constexpr float kStartPanelDrop = -120;
constexpr float kFirstModeY = -320;  // below the three lines of rules

// One side's plate: avatar, "[Lv.n] name", points large, then kills and head shots.
Node& Plate(Node& parent, std::string name, float x, bool isRival) {
    // The height is measured to the plate's centre: -30 - 250 / 2 = -155 leaves 30 above its upper
    // edge.
    Node& plate = kit::Picture(parent, std::move(name), at::Top(x, -30 - kPlateHeight / 2, kPlateWidth, kPlateHeight),
                               isRival ? "Hunt/plate_rival" : "Hunt/plate_user")
                      .node();
    // Mirrors the plate: the player's avatar lies at -190 with the texts at 70, the rival's at 190
    // and -70, so that the two avatars are on the outer edges.
    const float side = isRival ? -1.0f : 1.0f;
    const float avaX = -side * (kPlateWidth / 2 - 90);
    // The children's names are the keys by which ProfilePlayer::AssignObject finds them, so a name
    // changed here must change there too.
    kit::Picture(plate, "Ava image", at::Centre(avaX, 22, 140, 140));
    const float textX = side * 70;
    const kit::Font left = isRival ? kit::Outlined(34).Right() : kit::Outlined(34).Left();
    // Clear of the plate's rim at the top.
    kit::Label(plate, "Name player", at::Top(textX - side * 10, -58, 370, 48), left);
    kit::Words(plate, "Point text", at::Centre(textX, 4, 370, 80),
               isRival ? kit::Outlined(64).Right() : kit::Outlined(64).Left(), {"hunt", "points", {"0"}});
    // These words take two arguments, the kills and the zombies of a match, where the points and
    // head shots take one.
    kit::Words(plate, "Killed text", at::Bottom(-side * 100, 40, 250, 44), kit::Outlined(32),
               {"hunt", "kills", {"0", "20"}});
    kit::Words(plate, "Headshot text", at::Bottom(side * 150, 40, 250, 44), kit::Outlined(32),
               {"hunt", "head shots", {"0"}});
    return plate;
}

// The rows differ only in height, tone and word. The returned button also carries the price label,
// which OnBuild keeps in a member of its own.
KitButton& ModeButton(Node& parent, std::string name, float y, ButtonTone tone, const char* word) {
    return kit::PriceButton(parent, std::move(name), at::Top(0, y, 640, 170), tone, "Card/small_energy",
                            {"hunt", word});
}

}  // namespace

void ZombieHuntCanvasUI::OnBuild() {
    greenColor = palette::kGreen;
    redColor = Color::Hex(0xFF8562);

    Node& hud = kit::ScreenCanvas(node(), "hudCanvas", Layer::SceneInterface, kHudOrder);
    // The plate has to be complete before AssignObject looks through it for its texts and avatar.
    userProfile.AssignObject(Plate(hud, "userProfile", -kPlateWidth / 2 - 20, false));
    competitorProfile.AssignObject(Plate(hud, "competitorProfile", kPlateWidth / 2 + 20, true));
    kit::Picture(hud, "versus", at::Top(0, -150, 150, 150), "Hunt/versus");
    backPvPBtn = kit::IconButton(hud, "backPvPBtn", at::TopLeft(100, -380, 130, 130), "Hunt/back");
    countDownText = kit::Label(hud, "countDownText", at::Centre(0, 300, 500, 360), kit::Outlined(300));

    Node& over = kit::ScreenCanvas(node(), "panelsCanvas", Layer::SceneInterface, kPanelsOrder);
    // The shade and all three panels hang under this one node, so hiding it clears the screen down
    // to the scores.
    panels = over.AddChild("panels", at::Fill());
    kit::Shade(*panels, "shade");

    // The start panel: the three modes; a quick match takes it away as soon as it is shown.
    const auto start = kit::FrameDialog(*panels, "startPanel", kStartPanelSize, {.title = {"UI", "zombie hunt"}});
    // Low enough to leave the back button clear at the top left.
    start.root.placement = at::Centre(0, kStartPanelDrop, kStartPanelSize.x, kStartPanelSize.y);
    startPanel = start.root;
    startExitBtn = start.closeButton;
    kit::Words(start.body, "rules", at::TopBand(24, 200, 40), kit::Prose(40), {"hunt", "rules"});
    betArenaBtn = ModeButton(start.body, "betArenaBtn", kFirstModeY, ButtonTone::Gold, "betting arena");
    energyBetText = betArenaBtn->price;
    // Built without words, since its text depends on the time. At -445 it lies between the arena
    // button's lower edge at -405 and the quick match's upper edge at -495.
    timeBetText = kit::Words(start.body, "timeBetText", at::Top(0, kFirstModeY - 125, 640, 50), kit::Ink(36));
    quickMatchBtn =
        ModeButton(start.body, "quickMatchBtn", kFirstModeY - kModeRowGap - 60, ButtonTone::Green, "quick match");
    energyQuickMatchText = quickMatchBtn->price;
    practiceMatchBtn = ModeButton(start.body, "practiceMatchBtn", kFirstModeY - 2 * kModeRowGap - 60, ButtonTone::Blue,
                                  "practice match");
    energyPracticeMatchText = practiceMatchBtn->price;
    findCompetitorText = kit::Words(start.body, "findCompetitorText", at::BottomBand(30, 70, 40), kit::Ink(44),
                                    {"hunt", "finding rival"})
                             .node();

    betPanel = panels->AddChild("betPanel", at::Fill());

    // The end panel: a banner over the board, the points, and what a win pays.
    endPanel = panels->AddChild("endPanel", at::Fill());
    Node& box = endPanel->AddChild("box", at::Centre(0, 40, 1140, 1460));
    // Leaves the top 300 of the box to the banner and the bottom 260 to the buttons, whose band
    // reaches up to 40 + 160 = 200.
    Node& board = kit::Panel(box, "board", at::Fill(20, 300, 20, 260), kit::Surface::Dialog).node();
    resultText = kit::Label(board, "resultText", at::TopBand(180, 110, 40), kit::Outlined(90));

    // The victory and defeat panels cover the same box. The points and the buttons belong to the
    // board and the box instead, so they serve both outcomes.
    victoryPanel = box.AddChild("victoryPanel", at::Fill());
    victoryStarEffect =
        kit::Rays(*victoryPanel, "victoryStarEffect", at::Top(0, -280, 1400, 1400), palette::kGold).node();
    // The rays are wider than the box, 1400 against 1140, and must stay behind the banner and the
    // paper.
    victoryStarEffect->SetAsFirstSibling();
    victoryImage = kit::ResultBanner(*victoryPanel, "victoryImage", kit::Outcome::Victory, {"hunt", "victory"}).node();
    // Starts at 620, clear of the points, which end at 300 + 180 + 110 = 590 from the top of the
    // box.
    Node& paper = kit::Panel(*victoryPanel, "paper", at::Fill(60, 620, 60, 300), kit::Surface::Paper).node();
    kit::Words(paper, "rewardsTitle", at::TopBand(24, 70, 40), kit::Ink(52), {"hunt", "rewards"});
    Node& tray = kit::Panel(paper, "tray", at::Fill(40, 110, 40, 30), kit::Surface::Groove).node();
    victoryRewards = tray.AddChild("victoryRewards", at::Fill(16, 30, 16, 20)).Add<RewardsView>(3, 1);

    defeatPanel = box.AddChild("defeatPanel", at::Fill());
    defeatImage = kit::ResultBanner(*defeatPanel, "defeatImage", kit::Outcome::Defeat, {"hunt", "defeat"}).node();
    defeatText = kit::Words(*defeatPanel, "defeatText", at::Fill(90, 640, 90, 320), kit::Outlined(52).Wrapped(),
                            {"hunt", "defeat text"});

    Node& buttons = box.AddChild("buttons", at::BottomBand(40, 160));
    endExitBtn =
        kit::TextButton(buttons, "endExitBtn", at::Centre(-360, 0, 330, 150), ButtonTone::Blue, {"hunt", "exit"});
    endModesBtn =
        kit::TextButton(buttons, "endModesBtn", at::Centre(0, 0, 330, 150), ButtonTone::Gold, {"hunt", "other modes"});
    // The outer buttons keep their places at -360 and 360 while this one is hidden, so showing it
    // moves nothing; at 330 wide, the three stand 30 apart.
    endModesBtn->node().SetActive(false);
    endplayAgainBtn = kit::TextButton(buttons, "endplayAgainBtn", at::Centre(360, 0, 330, 150), ButtonTone::Green,
                                      {"hunt", "play again"});
}

}  // namespace wk
