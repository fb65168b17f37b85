/*
 * Opens a dialog that lists rewards in a RewardsView and fits its height to them. Each opener
 * packs its rewards and texts into a set-up action, joins the caller's action to it, and has the
 * highlights turned off on closing. The set-up hides both buttons, the caller shows those it
 * wants, and the late update sizes the panel from the result.
 */
#include "ui/rewards/reward_view_dialog.hpp"

#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kWidth = 1080;
constexpr float kFooter = 180;
constexpr float kHeightAroundSlots = 450;

}  // namespace

void Dialog::OpenRewardViewDialog(CardList listCardBase, std::array<TextData, 2> textDatas, Action onSetupDialog,
                                  Action onCloseDialog) {
    // Captured by value, so the action stays valid if it runs after this function has returned.
    const auto setup = [listCardBase, textDatas] { RewardViewDialogI->SetupDialog(listCardBase, textDatas); };
    OpenRewardView(Both(setup, std::move(onSetupDialog)), std::move(onCloseDialog));
}

void Dialog::OpenRewardViewDialog(std::vector<Currency> currencies, std::array<TextData, 2> textDatas,
                                  Action onSetupDialog, Action onCloseDialog) {
    const auto setup = [currencies, textDatas] { RewardViewDialogI->SetupDialog(currencies, textDatas); };
    OpenRewardView(Both(setup, std::move(onSetupDialog)), std::move(onCloseDialog));
}

// The set-up makes the slots anew, and turns their highlights on.
void Dialog::OpenRewardView(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    const auto effectsOff = [] { RewardViewDialogI->rewardsView->SetOffAllEffect(); };
    OpenDialog({RewardViewDialogI, std::move(onSetupDialog), Both(effectsOff, std::move(onCloseDialog))});
}

void RewardViewDialog::OnBuild() {
    const auto frame = BuildFrame("RewardViewDialog", {kWidth, 860}, {.footer = kFooter});
    // Kept because OnLateUpdate moves its lower edge.
    paper = frame.body;
    descriptText = kit::Words(frame.body, "descriptText", at::TopBand(24, 170, 48), kit::Prose(46));
    Node& tray = kit::Panel(frame.body, "tray", at::Fill(24, 210, 24, 28), kit::Surface::Groove).node();
    // Four slots and three gaps take 4 * 180 + 3 * 24 = 792, about 871 at scale 1.1, which fits
    // the 928 that the margins leave of the width.
    rewardsView = tray.AddChild("rewardsView", at::Fill(16, 40, 16, 40)).Add<RewardsView>(4, 1.1f);

    Node& row = kit::Row(frame.footer, "buttons", at::Fill());
    constexpr Placement kButton = at::Centre(0, 0, 420, 136);
    normalBtn = kit::TextButton(row, "normalBtn", kButton, ButtonTone::Green, {"UI", "claim"});
    adsBtn = kit::VideoButton(row, "adsBtn", kButton, {"UI", "claim"});
}

// Late, because the opener decides on the buttons after the set-up.
void RewardViewDialog::OnLateUpdate() {
    if (!panel->IsActive()) return;
    // With both buttons hidden the footer takes no height.
    const float footer = normalBtn->IsActive() || adsBtn->IsActive() ? kFooter : 0;
    // For slots 200 high and a visible button this gives 450 + 200 + 180 = 830.
    panel->SetSize({kWidth, kHeightAroundSlots + rewardsView->ContentHeight() + footer});
    // The bottom margin grows with the footer, to 36 + 180 = 216, so the paper ends above the
    // buttons.
    paper->placement = at::Fill(36, 96, 36, 36 + footer);
}

void RewardViewDialog::SetupDialog(const CardList& listCardBase, const std::array<TextData, 2>& textDatas) {
    SetupFrame(textDatas);
    rewardsView->SetupRewards(listCardBase, false, false);
}

void RewardViewDialog::SetupDialog(std::span<const Currency> currencies, const std::array<TextData, 2>& textDatas) {
    SetupFrame(textDatas);
    rewardsView->SetupRewards(currencies, false, false);
}

void RewardViewDialog::SetupFrame(const std::array<TextData, 2>& textDatas) {
    titleText->SetText(textDatas[0]);
    descriptText->SetText(textDatas[1]);
    // The dialog is reused, so buttons shown by the previous opener would otherwise still be
    // there.
    normalBtn->SetActive(false);
    adsBtn->SetActive(false);
}

}  // namespace wk
