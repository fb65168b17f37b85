/*
 * Builds the stake dialog of the betting arena: a framed window with a hint in the footer and one
 * row for each stake option. Each row holds the share as a percentage, a rewards view, a ready
 * button with a line under it, and a hidden message for a rival who cannot match the stake. The
 * nodes that the rest of the panel works with are kept in betExitBtn, betOptionTrans and
 * betOptions, so this has to run before anything reads those.
 */
#include "ui/kit/kit.hpp"
#include "ui/rewards/rewards_view.hpp"
#include "worldmap/hunt/arena/zombie_hunt_bet_panel.hpp"

namespace wk {
namespace {

constexpr const char* kCategory = ZombieHuntBetArenaControl::kCategory;
constexpr float kRowHeight = 262;
constexpr float kRowGap = 20;
constexpr float kSlotScale = 0.85f;
constexpr Vec2 kFrameSize{1140, 1480};
constexpr float kFrameDrop = -170;

}  // namespace

void ZombieHuntBetPanel::OnBuild() {
    node().placement = at::Fill();
    const kit::DialogFrame frame =
        kit::FrameDialog(node(), "betFrame", kFrameSize, {.title = {kCategory, "title"}, .footer = 170});
    // Low enough to leave the yard's back button clear at the top left.
    frame.root.placement = at::Centre(0, kFrameDrop, kFrameSize.x, kFrameSize.y);
    betExitBtn = frame.closeButton;
    kit::Words(frame.footer, "stakeHint", at::Fill(60, 16, 60, 16), kit::Outlined(38).Wrapped(),
               {kCategory, "stake hint"});

    betOptionTrans = frame.body.AddChild("betOptionTrans", at::Fill(20));
    for (int i = 0; i < ZombieHuntBetArenaControl::kOptions; ++i) {
        // Rows are stacked from the top at a pitch of 282, height plus gap: row 0 starts at 0, row
        // 1 at 282, row 2 at 564.
        const float top = ToFloat(i) * (kRowHeight + kRowGap);
        Node& row =
            kit::Panel(*betOptionTrans, fmt::format("betOption{}", i), at::TopBand(top, kRowHeight), kit::Surface::Row)
                .node();
        Node& share = kit::Panel(row, "share", at::Left(100, 0, 150, 150), kit::Surface::Pill).node();
        // The added 0.5 rounds to the nearest whole percent, so a share of 0.29 that multiplies
        // out just under 29 still reads 29%.
        const int percent =
            ToInt(ZombieHuntBetArenaControl::rewardPercentage[static_cast<std::size_t>(i)] * 100 + 0.5f);
        kit::Label(share, "shareText", at::Fill(10), kit::Outlined(52), fmt::format("{}%", percent));

        row.AddChild("rewardsView", at::Fill(200, 34, 360, 14)).Add<RewardsView>(3, kSlotScale);
        KitButton& button =
            kit::TextButton(row, "betBtn", at::Right(-180, 24, 320, 120), ButtonTone::Gold, {kCategory, "ready"});
        // A child of the button, so it moves and hides together with it.
        kit::Words(button.node(), "betBtnDescriptText", at::Bottom(0, -56, 340, 48), kit::Ink(30));
        Node& notEnough = kit::Words(row, "notEnoughText", at::Fill(210, 30, 40, 30), kit::Prose(40),
                                     {kCategory, "competitor not enough"})
                              .node();
        // Lies across the same space as the rewards and the button, so it starts hidden.
        notEnough.SetActive(false);
        betOptions[static_cast<std::size_t>(i)].AssignObject(row);
    }
}

}  // namespace wk
