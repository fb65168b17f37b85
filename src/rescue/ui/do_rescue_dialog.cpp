/*
 * Fills the rescue dialog and turns its presses into actions. Opening passes the building's order
 * to Setup, which draws every track; after that the two events of the rescue data keep the rest
 * countdowns current and redraw a track when its rest is over. Each press builds an action, checks
 * it, and executes it when there is no refusal.
 */
#include "rescue/ui/do_rescue_dialog.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/util/master.hpp"
#include "rescue/scene/claim_rescue_track.hpp"
#include "rescue/scene/enter_rescue.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk {

void Dialog::OpenRescueSignalDialog(int order, Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    const auto setup = [order] { DoRescueDialogI->Setup(order); };
    OpenDialog({DoRescueDialogI, Both(setup, onSetupDialog), onCloseDialog});
}

void DoRescueDialog::OnCreate() {
    rescueBtn->onClick.Set(this, [this] { OnClickRescueBtn(); });
    loseEnergyText->SetLiteral("-" + std::to_string(EnterRescue::kEnergy));
    for (int i = 0; i < kTracks; ++i)
        rewardBtn[static_cast<std::size_t>(i)]->onClick.Set(this, [this, i] { OnClickRewardBtn(i); });
    HeroRescueDataManager::OnTimeResetRewardChange.Add(this, [this](int track, int seconds) {
        resetText[static_cast<std::size_t>(track)]->SetText("rescue", "resting", {Master::ConvertSecond(seconds)});
    });
    HeroRescueDataManager::OnTimeResetRewardDone.Add(this, [this](int track) { UpdateRewardProcess(track); });
}

void DoRescueDialog::Setup(int buildingOrder) {
    order = buildingOrder;
    for (int i = 0; i < kTracks; ++i) UpdateRewardProcess(i);
}

void DoRescueDialog::UpdateRewardProcess(int track) {
    const auto at = static_cast<std::size_t>(track);
    const HeroRescueDataManager& rescue = *HeroRescueDataManager::Instance;
    const int milestone = HeroRescueDataManager::rewardMilestones[at];
    processImage[at]->SetCount(rescue.data.GetPassedLevel(track), milestone);
    // Both sides become floats first, as whole numbers would give 0 until the track is full: 3
    // passed of 5 fills 0.6 of the bar.
    processImage[at]->SetFraction(ToFloat(rescue.data.GetPassedLevel(track)) / ToFloat(milestone));
    const bool isResting = rescue.rewardTimeClock[at].IsRunning();
    // Button and rest text take turns, so one of the two is active. A track that neither rests nor
    // has a reward keeps its button in view, but it can't be pressed.
    rewardBtn[at]->SetActive(!isResting);
    rewardBtn[at]->SetInteractable(rescue.data.GetHasReward(track));
    resetText[at]->SetActive(isResting);
    if (isResting)
        resetText[at]->SetText("rescue", "resting", {Master::ConvertSecond(rescue.data.GetCooldownTime(track))});
}

void DoRescueDialog::OnClickRewardBtn(int track) {
    const ClaimRescueTrack action{track};
    // A refused claim still redraws the track, which brings an outdated button back in line with
    // the data.
    if (Check(action)) return UpdateRewardProcess(track);
    GetCardPanel::Instance->ShowCard(Execute(action));
    UpdateRewardProcess(track);
}

void DoRescueDialog::OnClickRescueBtn() {
    // A second press before the loading panel covers the button would pay again for the same rescue.
    if (LoadSceneManager::isLoading) return;
    const EnterRescue action{order};
    // A shortage leads to the offer of energy. After any other refusal the dialog stays open and
    // nothing is paid or loaded.
    if (const Refusal refusal = Check(action)) {
        if (refusal.kind == Refusal::shortage) UserAssetManager::BuyFullEnergy();
        return;
    }
    Execute(action);
    Dialog::Instance->OnClickCloseDialog();
    LoadSceneManager::LoadScene(SceneName::HeroRescue, true);
}

}  // namespace wk
