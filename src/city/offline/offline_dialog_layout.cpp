/*
 * Lays out the welcome-back dialog from top to bottom: picture, saying, earnings, tip and the two
 * collecting buttons. The amounts, the time away and the clicks are left empty here and are filled
 * in by the reward control when it sets the dialog up.
 */
#include "city/offline/offline_dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/rewards/reward_obj.hpp"

namespace wk {
namespace {

constexpr float kChoiceX = 245;  // each reward stands above its button

RewardObj& RewardBox(Node& parent, std::string name, float x) {
    Node& box = parent.AddChild(std::move(name), at::Centre(x, 0));
    box.SetScale(1.3f);
    return box.Add<RewardObj>();
}

}  // namespace

void OfflineDialog::OnBuild() {
    const auto frame = BuildFrame("OfflineDialog", {1100, 1400}, {.title = {"offline", "title"}, .footer = 186});
    Node& body = frame.body;
    kit::Picture(body, "nightShift", at::Top(0, -204, 960, 360), "Offline/night_shift");
    qouteText = kit::Words(body, "qouteText", at::TopBand(394, 124, 40), kit::Prose(40).Tinted(palette::kBrown));

    Node& groove = kit::Panel(body, "earnings", at::TopBand(530, 400, 30), kit::Surface::Groove).node();
    timeText = kit::Words(groove, "timeText", at::TopBand(22, 70, 30), kit::Ink(46));
    // Kept as a field because the coins of the payment fly from its world position.
    rewardBg = groove.AddChild("rewardBg", at::BottomBand(30, 260));
    reward = RewardBox(*rewardBg, "reward", -kChoiceX);
    kit::Picture(*rewardBg, "arrow", at::Centre(0, -34, 110, 110), "Icon/arrow_right");
    kit::Label(*rewardBg, "factor", at::Centre(0, 56, 200, 84), kit::Outlined(72).Tinted(palette::kGold), "x10");
    x10Reward = RewardBox(*rewardBg, "x10Reward", kChoiceX);
    // Starts 10 below the earnings panel, which ends at 530 + 400 = 930.
    tipText = kit::Words(body, "tipText", at::Fill(40, 940, 40, 14), kit::Prose(36));

    // At 476 wide and 245 from the middle, the two buttons leave a gap of 14 between them.
    collectBtn = kit::TextButton(frame.footer, "collectBtn", at::Centre(-kChoiceX, 0, 476, 136), ButtonTone::Blue,
                                 {"offline", "collect"});
    collectX10Btn =
        kit::VideoButton(frame.footer, "collectX10Btn", at::Centre(kChoiceX, 0, 476, 136), {"offline", "collect x10"});
}

}  // namespace wk
