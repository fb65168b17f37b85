/*
 * Runs the rescue scene's buttons and its result panel. The manager's win and lose events open the
 * result, while back and skip ask first and then have the manager lose the game, so leaving a
 * playable map ends in a loss too. The OK press claims what a win earned and loads the last scene.
 * Whether the result panel is active decides what the device's back key does.
 */
#include "rescue/ui/hero_rescue_ui_manager1.hpp"

#include "battle/field/battle_field_messages.hpp"
#include "engine/platform/device.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "rescue/scene/claim_rescue_rewards.hpp"
#include "rescue/scene/hero_rescue_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/panel/back_key.hpp"

namespace wk {
namespace {

constexpr float kRaysSpin = 30;

}  // namespace

void HeroRescueUIManager1::OnCreate() {
    HeroRescueManager::OnWin.Add(this, [this] { ActionOnWin(); });
    HeroRescueManager::OnLose.Add(this, [this] { ActionOnLose(); });
    // The device's back key asks as the back button does while a map is played, and is OK on the result.
    BackKey::Add(
        this, BackKey::Rank::Panel, [] { return true; },
        [this] {
            // OnStart hides the panel, so the key means back until OpenResult shows it.
            if (resultPanel->IsActive())
                OnClickResultOkBtn();
            else
                OnClickBackBtn();
        });
}

void HeroRescueUIManager1::OnStart() {
    backBtn->onClick.Set(this, [this] { OnClickBackBtn(); });
    ignoreBtn->onClick.Set(this, [this] { OnClickIgnoreBtn(); });
    resultOkBtn->onClick.Set(this, [this] { OnClickResultOkBtn(); });
    discordBtn->onClick.Set(this, [] { Device::OpenUrl(kDiscordUrl); });
    facebookBtn->onClick.Set(this, [] { Device::OpenUrl(PullSourceManager::urlMaintain); });
    resultPanel->SetActive(false);
    // Levels count from 0 inside and from 1 on screen: currentLevel 0 reads as 1.
    if (HeroRescueManager::Instance)
        levelText->SetText("rescue", "level", {std::to_string(HeroRescueManager::Instance->currentLevel + 1)});
}

void HeroRescueUIManager1::AskToLeave(bool isIgnore) {
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this, isIgnore] {
        SetupExitBattleScene(*Dialog::NormalSmallDialogI);
        Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->onClick.Set(this, [isIgnore] {
            Dialog::Instance->OnClickCloseDialog();
            // The manager is looked up at the press and not captured when the question opens, so a
            // manager that has gone by then is skipped.
            if (HeroRescueManager::Instance) HeroRescueManager::Instance->LoseGame(isIgnore);
        });
    }));
}

void HeroRescueUIManager1::OnClickBackBtn() {
    PlaySound("01_ClickNext");
    // A map that could not be made has no result to end in: nothing is lost by leaving at once.
    if (HeroRescueManager::Instance && !HeroRescueManager::Instance->currentMap) {
        if (!LoadSceneManager::isLoading) LoadSceneManager::LoadScene(LoadSceneManager::LastScene, true);
        return;
    }
    AskToLeave(false);
}

void HeroRescueUIManager1::OnClickIgnoreBtn() { AskToLeave(true); }

void HeroRescueUIManager1::OpenResult() {
    resultPanel->SetActive(true);
    DOTweenManager::ScaleOpen(*resultPanel);
    // With the result open there is nothing left to skip or leave, and a press here could
    // otherwise ask to lose a finished game.
    ignoreBtn->SetActive(false);
    backBtn->SetActive(false);
}

void HeroRescueUIManager1::ActionOnWin() {
    PlaySound("reward_base_upgrade");
    OpenResult();
    defeatPanel->SetActive(false);
    victoryPanel->SetActive(true);
    victoryEff->Play();
    DOTweenManager::EndlessSpin(*victoryRays, kRaysSpin);
    victoryRewards->SetupRewards(MapLevelManager::GetMapRewards(), true, true);
}

void HeroRescueUIManager1::ActionOnLose() {
    PlaySound("sfx_zombieswarm");
    OpenResult();
    defeatPanel->SetActive(true);
    victoryPanel->SetActive(false);
}

void HeroRescueUIManager1::OnClickResultOkBtn() {
    // The back key calls this method directly, so disabling the button below does not stop it.
    // This test keeps a second press from claiming and loading again.
    if (LoadSceneManager::isLoading) return;
    PlaySound("01_ClickNext");
    victoryEff->Stop();
    const ClaimRescueRewards claim{HeroRescueManager::Instance ? HeroRescueManager::Instance->currentLevel : 0};
    // Rewards are granted only after a win and when the check gives no refusal. Each show that
    // came back non-empty then plays from the place of the rewards view; empty ones are skipped.
    if (HeroRescueManager::isWin && !Check(claim))
        for (const CardShow& show : Execute(claim))
            if (show) show(victoryRewards->node().WorldPosition());
    resultOkBtn->SetInteractable(false);
    LoadSceneManager::LoadScene(LoadSceneManager::LastScene, true);
}

}  // namespace wk
