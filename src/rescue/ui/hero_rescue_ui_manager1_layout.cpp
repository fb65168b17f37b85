/*
 * Builds the scene's interface on two canvases, one for the buttons and level plate used in play
 * and one for the result. Victory and defeat each fill the same box, and the logic half activates
 * one of them.
 */
#include "rescue/ui/hero_rescue_ui_manager1.hpp"
#include "ui/kit/confetti.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"
#include "ui/kit/result_banner.hpp"

namespace wk {

void HeroRescueUIManager1::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "RescueCanvas", Layer::SceneInterface);
    backBtn = kit::TileButton(canvas, "backBtn", at::TopLeft(110, -120, 170, 170), "Icon/back");
    ignoreBtn =
        kit::TextButton(canvas, "ignoreBtn", at::TopRight(-190, -120, 320, 130), ButtonTone::Gold, {"rescue", "skip"});
    Image& plate = kit::Panel(canvas, "levelPlate", at::Top(0, -120, 360, 110), kit::Surface::Pill);
    // The "1" only fills the place until OnStart writes the current level.
    levelText =
        kit::Words(plate.node(), "levelText", at::Fill(20, 8, 20, 8), kit::Outlined(52), {"rescue", "level", {"1"}});
    discordBtn = kit::IconButton(canvas, "discordBtn", at::BottomLeft(110, 110, 150, 150), "Rescue/link_chat");
    facebookBtn = kit::IconButton(canvas, "facebookBtn", at::BottomRight(-110, 110, 150, 150), "Rescue/link_page");

    Node& results = kit::ScreenCanvas(node(), "ResultCanvas", Layer::Panels);
    // Shade and box both hang from this node, so hiding, showing or scaling the result takes this
    // one reference.
    resultPanel = results.AddChild("resultPanel", at::Fill());
    kit::Shade(*resultPanel, "shade");
    Node& box = resultPanel->AddChild("box", at::Centre(0, 40, 1140, 1400));

    victoryPanel = box.AddChild("victoryPanel", at::Fill());
    victoryRays = kit::Rays(*victoryPanel, "victoryRays", at::Top(0, -280, 1400, 1400), palette::kGold).node();
    // The box is 1140 by 1400, so these insets leave a board of 1100 by 860. The defeat board uses
    // the same numbers, which keeps the two results alike in shape.
    Node& board = kit::Panel(*victoryPanel, "board", at::Fill(20, 300, 20, 240), kit::Surface::Dialog).node();
    kit::ResultBanner(*victoryPanel, "victoryImage", kit::Outcome::Victory, {"battle result", "victory"});
    Node& paper = kit::Panel(board, "paper", at::Fill(40, 200, 40, 40), kit::Surface::Paper).node();
    kit::Words(paper, "rewardsTitle", at::TopBand(30, 80, 40), kit::Ink(56), {"rescue", "rescued"});
    Node& tray = kit::Panel(paper, "tray", at::Fill(40, 140, 40, 40), kit::Surface::Groove).node();
    victoryRewards = tray.AddChild("victoryRewards", at::Fill(16, 40, 16, 30)).Add<RewardsView>(3, 1.1f);
    victoryEff =
        victoryPanel->AddChild("victoryEff", at::Top(0, -260)).Add<ParticleSystem>(kit::Confetti(80, {300, 200}));

    defeatPanel = box.AddChild("defeatPanel", at::Fill());
    Node& defeatBoard = kit::Panel(*defeatPanel, "board", at::Fill(20, 300, 20, 240), kit::Surface::Dialog).node();
    kit::ResultBanner(*defeatPanel, "defeatImage", kit::Outcome::Defeat, {"battle result", "defeat"});
    Node& defeatPaper = kit::Panel(defeatBoard, "paper", at::Fill(40, 200, 40, 40), kit::Surface::Paper).node();
    // Centred on its place: its top edge sits just inside the paper, above the text.
    kit::Picture(defeatPaper, "emblem", at::Top(0, -200, 340, 340), "Rescue/defeat_emblem");
    // The emblem is 340 high and centred 200 below the paper's top, so it ends at 370. The inset
    // of 380 starts the text 10 below it; change the two together.
    kit::Words(defeatPaper, "defeatText", at::Fill(50, 380, 50, 30), kit::Prose(50), {"rescue", "defeat text"});

    // A child of the box and not of either panel, so one button serves both victory and defeat.
    resultOkBtn = kit::TextButton(box, "resultOkBtn", at::Bottom(0, 120, 420, 150), ButtonTone::Green, {"UI", "ok"});
}

}  // namespace wk
