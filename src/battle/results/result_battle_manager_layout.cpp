/*
 * Builds the tutorial overlay, the victory and defeat panels, the purse and the player's level,
 * and stores the nodes that the manager later shows, hides and animates. The overlay has its own
 * canvas, so its sorting is independent of the result panels. Everything is built visible;
 * OnCreate then hides the panels and connects the buttons, so it needs the references set here.
 */
#include "battle/results/result_battle_manager.hpp"
#include "city/header/user_manager.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"
#include "ui/kit/result_banner.hpp"
#include "ui/top_bar/resource_view.hpp"

namespace wk {
namespace {

constexpr float kBarHeight = kit::kTopBarHeight + 20;
// Texts and icons are matched by index, and both arrays take their size from kTipRows, as tipViews
// does.
constexpr std::array<const char*, ResultBattleManager::kTipRows> kTips{"tip soldiers", "tip tanks", "tip merge"};
constexpr std::array<const char*, ResultBattleManager::kTipRows> kTipIcons{"Result/tip_soldier", "Result/tip_tank",
                                                                           "Result/tip_merge"};

}  // namespace

void ResultBattleManager::OnBuild() {
    Node& guide =
        kit::ScreenCanvas(node(), "GuideCanvas", static_cast<Layer>(kGuideSorting.layer), kGuideSorting.order);
    // Starts fully transparent, because SetBlackPanel fades it up from 0 to kGuideAlpha.
    blackGuidePanel = kit::Solid(guide, "blackGuidePanel", at::Fill(), Color{0, 0, 0, 0});
    // A child of the overlay, so it is there to be pressed only while the overlay is active.
    guideButton = kit::BareButton(blackGuidePanel->node(), "guideButton", at::Fill());
    // A scale of 1 keeps this full-screen button from shrinking under a press.
    guideButton->pressedScale = 1;

    Node& canvas = kit::ScreenCanvas(node(), "ResultCanvas", Layer::Panels);

    // Victory
    victoryPanel = canvas.AddChild("victoryPanel", at::Fill());
    kit::Shade(*victoryPanel, "shade");
    Node& victoryBox = victoryPanel->AddChild("box", at::Centre(0, 40, 1140, 1500));
    starEffect = kit::Rays(victoryBox, "starEffect", at::Top(0, -280, 1400, 1400), palette::kGold).node();
    Node& board = kit::Panel(victoryBox, "board", at::Fill(20, 300, 20, 240), kit::Surface::Dialog).node();
    victoryImage =
        kit::ResultBanner(victoryBox, "victoryImage", kit::Outcome::Victory, {"battle result", "victory"}).node();
    Node& paper = kit::Panel(board, "paper", at::Fill(40, 200, 40, 40), kit::Surface::Paper).node();
    kit::Words(paper, "rewardsTitle", at::TopBand(30, 80, 40), kit::Ink(56), {"battle result", "rewards"});
    Node& tray = kit::Panel(paper, "tray", at::Fill(40, 140, 40, 40), kit::Surface::Groove).node();
    rewardsView = tray.AddChild("rewardsView", at::Fill(16, 40, 16, 30)).Add<RewardsView>(3, 1.1f);
    // Shares the tray with the rewards view; ShowVictoryPanel turns it on only when the list of
    // rewards is empty.
    noRewardTextObj =
        kit::Words(tray, "noRewardTextObj", at::Fill(40), kit::Prose(46), {"battle result", "no reward"}).node();

    Node& victoryButtons = victoryBox.AddChild("buttons", at::BottomBand(40, 160));
    // This is the place for a row of three: at 340 wide and 370 apart the buttons leave gaps of
    // 30. RewardStepIE moves this one to the centre when it stands alone.
    victoryExitBtn = kit::TextButton(victoryButtons, "victoryExitBtn", at::Centre(-kButtonSpacing, 0, 340, 150),
                                     ButtonTone::Blue, {"battle result", "city"});
    victoryTryAgainBtn = kit::TextButton(victoryButtons, "victoryTryAgainBtn", at::Centre(0, 0, 340, 150),
                                         ButtonTone::Green, {"battle result", "retry"});
    // The 2 only fills the label until SetupNextButton writes the real level, which it does
    // whenever the button is shown.
    victoryNextBtn = kit::TextButton(victoryButtons, "victoryNextBtn", at::Centre(kButtonSpacing, 0, 340, 150),
                                     ButtonTone::Gold, {"battle field", "next level zombie", {"2"}});
    // The button's own label, not a second text, so changing its words or colour changes the
    // button.
    nextLevelText = victoryNextBtn->label;

    // Defeat
    defeatPanel = canvas.AddChild("defeatPanel", at::Fill());
    kit::Shade(*defeatPanel, "shade");
    Node& defeatBox = defeatPanel->AddChild("box", at::Centre(0, 40, 1140, 1500));
    Node& defeatBoard = kit::Panel(defeatBox, "board", at::Fill(20, 300, 20, 240), kit::Surface::Dialog).node();
    defeatImage = kit::ResultBanner(defeatBox, "defeatImage", kit::Outcome::Defeat, {"battle result", "defeat"}).node();
    // Kept as a member because ShowDefeatPanel animates it together with the banner.
    defeatText = kit::Words(defeatBoard, "defeatText", at::TopBand(190, 120, 50), kit::Outlined(52).Wrapped(),
                            {"battle result", "defeat text"})
                     .node();
    Node& tips = kit::Panel(defeatBoard, "tips", at::Fill(40, 330, 40, 40), kit::Surface::Paper).node();
    for (std::size_t i = 0; i < tipViews.size(); ++i) {
        // The tops fall at 24, 208 and 392; a row is 166 high in a step of 184, which leaves 18
        // between rows.
        Node& row = kit::Panel(tips, fmt::format("tipView{}", i),
                               at::TopBand(24 + 184 * ToFloat(static_cast<int>(i)), 166, 30), kit::Surface::Row)
                        .node();
        kit::Picture(row, "icon", at::Left(100, 0, 150, 150), kTipIcons[i]);
        kit::Words(row, "tip", at::Fill(200, 16, 30, 16), kit::Prose(42), {"battle result", kTips[i]});
        // GrowTipsIE scales the whole row, so its icon and text open with it.
        tipViews[i] = row;
    }
    Node& defeatButtons = defeatBox.AddChild("buttons", at::BottomBand(40, 160));
    // Centres at -220 and 220 with a width of 400 leave 40 between the two buttons. Both are
    // always offered after a defeat, so neither needs moving later.
    defeatExitBtn = kit::TextButton(defeatButtons, "defeatExitBtn", at::Centre(-220, 0, 400, 150), ButtonTone::Blue,
                                    {"battle result", "city"});
    defeatTryAgainBtn = kit::TextButton(defeatButtons, "defeatTryAgainBtn", at::Centre(220, 0, 400, 150),
                                        ButtonTone::Green, {"battle result", "retry"});

    // The purse, over either panel, and on its left the player's level
    resourceView =
        kit::Picture(canvas, "resourceView", at::TopBand(0, kBarHeight).Pivot(0.5f, 100 / kBarHeight), "TopBar/bar")
            .node();
    // The order here is the order on the bar, from left to right.
    constexpr std::array kCounters{CurrencyType::gold, CurrencyType::potion, CurrencyType::energy};
    // The counters are anchored at 0.44, 0.66 and 0.88 of the bar's width, which leaves the left
    // part free for the player's level. A fourth at this step would fall at 1.1, beyond the bar.
    for (std::size_t i = 0; i < kCounters.size(); ++i)
        resourceView
            ->AddChild(fmt::format("counter{}", i),
                       at::Anchor({0.44f + 0.22f * ToFloat(static_cast<int>(i)), 0.5f}, 0, 0))
            .Add<ResourceView>(kCounters[i]);
    // Added to the manager's own node and not to the result canvas, so hiding resourceView does
    // not hide it. That is why its userInfor is switched on and off separately.
    header = node().AddChild("UserManager").Add<UserManager>(Layer::TopBar, false);
}

}  // namespace wk
