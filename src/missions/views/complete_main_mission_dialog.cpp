/*
 * Opens, builds and fills the dialog for a finished chapter. OpenCompleteMainMissionDialog joins
 * its own setup with the caller's and passes both callbacks to OpenDialog. The dialog only
 * displays the cards; paying them out is left to the caller's onCloseDialog.
 */
#include "missions/views/complete_main_mission_dialog.hpp"

#include "engine/canvas/canvas.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "missions/main/main_mission.hpp"
#include "ui/cards/card_package_view.hpp"
#include "ui/focus/light_ui.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"

namespace wk {
namespace {

constexpr float kWidth = 1140;
constexpr float kOneRowHeight = 1500;
constexpr float kFullHeight = 2000;

}  // namespace

void Dialog::OpenCompleteMainMissionDialog(int chapter, CardList listReward, Action onSetupDialog,
                                           Action onCloseDialog) {
    PlaySound("reward_base_upgrade");
    // The chapter and the cards are copied into the closure, so it does not depend on this call's
    // arguments when the dialog runs it.
    const auto setup = [chapter, listReward] { CompleteMainMissionDialogI->SetupDialog(chapter, listReward); };
    OpenDialog({CompleteMainMissionDialogI, Both(setup, std::move(onSetupDialog)), std::move(onCloseDialog)});
}

void CompleteMainMissionDialog::OnBuild() {
    // The height is only a starting value; SetupDialog sets it again for each reward.
    const auto frame = BuildFrame("CompleteMainMissionDialog", {kWidth, kOneRowHeight},
                                  {.title = {"mission", "chapter complete"}, .footer = 180});
    Node& stage = kit::Panel(frame.body, "stage", at::TopBand(24, 520, 20), kit::Surface::Well).node();
    Node& sky = stage.AddChild("sky", at::Fill(10));
    // The rays are 1100 square, much taller than the stage, so they are cut off at the edge of the
    // sky.
    sky.Add<Clip>();
    kit::Rays(sky, "rays", at::Top(0, -170, 1100, 1100), palette::kGold);
    laurels = kit::Picture(stage, "laurels", at::Top(0, -180, 380, 340), "Mission/laurels").node();
    chapterText =
        kit::Words(stage, "chapterText", at::BottomBand(112, 60, 40), kit::Outlined(46).Tinted(palette::kGold));
    chapterNameText = kit::Words(stage, "chapterNameText", at::BottomBand(24, 92, 40), kit::Outlined(68));

    Node& tray = kit::Panel(frame.body, "tray", at::Fill(16, 560, 16, 20), kit::Surface::Groove).node();
    packageView = tray.AddChild("packageView", at::Fill(8)).Add<CardPackageView>();
    claimBtn = kit::TextButton(frame.footer, "claimBtn", at::Centre(0, 0, 440, 136), ButtonTone::Gold, {"UI", "claim"});
    LightUI::Over(claimBtn->node());
}

void CompleteMainMissionDialog::OnCreate() {
    // Claiming goes through the close button, so every way out takes one path. A reward paid here
    // as well would be given twice.
    claimBtn->onClick.Add(this, [this] { closeBtn->Click(); });
}

void CompleteMainMissionDialog::SetupDialog(int chapter, const CardList& listReward) {
    const auto [number, name] = MainMission::GetTitleChapter(chapter);
    chapterText->SetText(number);
    chapterNameText->SetText(name);
    // Both heights are set explicitly because the same dialog is filled again for later chapters,
    // and a tall one must shrink back. Exactly kCardsInRow cards still count as one row.
    panel->SetSize({kWidth, listReward.size() <= CardPackageView::kCardsInRow ? kOneRowHeight : kFullHeight});
    packageView->SetupListCards(listReward);

    DOTweenManager::ScaleShowUp(*laurels);
}

}  // namespace wk
