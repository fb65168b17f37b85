/*
 * Takes over when a battle ends. OnEndGame stops the field and, on a victory, carries out the win
 * at once and keeps the result in won; after a delay ShowResultIE opens one of the two panels. The
 * victory panel then reveals rewards and buttons from won, and the defeat panel unrolls its tips.
 * Retry and next level both go through Attack, which checks, pays and loads the battle.
 * SetBlackPanel fades the tutorial overlay, which the result clears away before it shows.
 */
#include "battle/results/result_battle_manager.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/results/attack_round.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/header/user_manager.hpp"
#include "companions/data/beauty_gift_card.hpp"
#include "engine/core/time.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "ui/data/currency_card.hpp"
#include "ui/data/normal_card.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

// Each tip finishes growing in half the step, so one row is fully open before the next one starts.
constexpr float kTipStep = 0.1f;
constexpr float kTipGrow = 0.05f;
constexpr int kExpIcons = 10;

// Locked and short are told as the battle tells them; the energy offer opens for the second.
bool Refuse(const Refusal& refusal) {
    // True means the player has been told why and the caller must stop; no refusal passes through
    // as false.
    if (!refusal) return false;
    if (refusal.kind == Refusal::locked) {
        NoticeText::Instance->ShowFlashText("battle field", "cannot attack");
        MusicGlobal::Instance->PlayCannotBuySound();
    } else if (refusal.kind == Refusal::shortage) {
        UserAssetManager::BuyFullEnergy();
    } else {
        ShowRefusal(refusal);
    }
    return true;
}

void Attack(const AttackRound& action) {
    // A second press before the battle has gone would pay for it again.
    if (LoadSceneManager::isLoading || Refuse(Check(action))) return;
    // Execute sets the round and difficulty of the next battle, so it has to come before the scene
    // is loaded.
    Execute(action);
    PlaySound("01_ClickNext");
    LoadSceneManager::LoadScene(SceneName::BattleField, true);
}

AttackRound NextRound() {
    const BattleDataManager& army = *BattleDataManager::Instance;
    // The next level costs what the finished one did, and no radar signal points at it.
    return {.zombieLevel = army.zombieLevel + 1,
            .levelOfDifficult = army.levelOfDifficult,
            .priceLevel = army.zombieLevel,
            .spotOrder = AttackRound::kNoSpot};
}

}  // namespace

void ResultBattleManager::OnCreate() {
    // OnBuild leaves the panels active, so they are hidden here until a result or a tutorial turns
    // them on.
    victoryPanel->SetActive(false);
    defeatPanel->SetActive(false);
    resourceView->SetActive(false);
    header->userInfor->SetActive(false);
    blackGuidePanel->SetActive(false);
    NewZombieBattle();
    BattleFieldControl::OnEndGame.Add(this, [this](bool isWin) { OnEndGame(isWin); });
    victoryExitBtn->onClick.Set(this, Exit);
    defeatExitBtn->onClick.Set(this, Exit);
    victoryTryAgainBtn->onClick.Set(this, [this] { TryAgain(); });
    defeatTryAgainBtn->onClick.Set(this, [this] { TryAgain(); });
    victoryNextBtn->onClick.Set(this, [this] { NextLevel(); });
    guideButton->onClick.Set(this, [this] {
        // A press during the fade in does nothing. SetBlackPanel clears the flag as well, so a
        // second press cannot restart the fade out.
        if (isGuideReady) SetBlackPanel(false);
    });
}

// Only the first end of a battle counts, even if a second one gets past the field's own guard.
void ResultBattleManager::OnEndGame(bool isWin) {
    if (isResultShown) return;
    isResultShown = true;
    BattleFieldControl::isGameRunning = false;
    // Paid at once, so that leaving within the second loses nothing.
    if (isWin) {
        const BattleDataManager& army = *BattleDataManager::Instance;
        // Kept in a member because the panel reads the rewards, their multiplier and the shows
        // later, after the delays.
        won = Execute(WinZombieBattle{army.zombieLevel, army.levelOfDifficult});
    }
    Start(ShowResultIE(isWin));
}

Task ResultBattleManager::ShowResultIE(bool isWin) {
    // Counted in real time, so a changed time scale cannot stretch the wait; the scale goes back
    // to 1 below.
    co_await RealSeconds(kResultDelay);
    // The overlay goes without a fade. Its running tween is killed first so that it does not go on
    // working on a hidden panel.
    Tweens::Kill(*blackGuidePanel);
    blackGuidePanel->SetActive(false);
    isBlackPanel = false;
    Time::SetScale(1);
    if (isWin)
        ShowVictoryPanel();
    else
        ShowDefeatPanel();
}

void ResultBattleManager::ShowVictoryPanel() {
    PlaySound("reward_base_upgrade");
    victoryPanel->SetActive(true);
    resourceView->SetActive(true);
    header->userInfor->SetActive(true);
    DOTweenManager::ScaleOpen(*victoryPanel);
    DOTweenManager::ScalePowerEffect(*victoryImage);
    DOTweenManager::EndlessSpin(*starEffect, 30);
    // The buttons stay hidden until RewardStepIE has laid out the rewards and knows which of them
    // to offer.
    victoryExitBtn->SetActive(false);
    victoryTryAgainBtn->SetActive(false);
    victoryNextBtn->SetActive(false);
    noRewardTextObj->SetActive(won.rewards.empty());
    Start(RewardStepIE());
}

Task ResultBattleManager::RewardStepIE() {
    co_await RealSeconds(kRewardDelay);
    if (!won.rewards.empty()) {
        rewardsView->SetupRewards(won.rewards, true, true);
        rewardsView->MultipleRewardValue(ToFloat(won.coeff));
        // Already in the purse: only the coins fly.
        for (const CardShow& show : won.shows)
            if (show) show(rewardsView->node().WorldPosition());
        ShowExperience();
    }
    const bool isFurther = MissionDataManager::Instance->mainData.currentMainMissionChapter > kNextLevelChapter;
    victoryExitBtn->SetActive(true);
    // Alone, the exit button sits in the centre; with the other two shown it moves left by the
    // spacing they are built with.
    victoryExitBtn->node().placement.position.x = isFurther ? -kButtonSpacing : 0;
    victoryTryAgainBtn->SetActive(isFurther);
    victoryNextBtn->SetActive(isFurther);
    if (isFurther) SetupNextButton();
    for (KitButton* button : {victoryExitBtn.Get(), victoryTryAgainBtn.Get(), victoryNextBtn.Get()})
        if (button->node().IsActive()) DOTweenManager::ScaleBlinkEffect(button->node());
}

// Past the last row there is no next level: the button is dimmed and says so.
void ResultBattleManager::SetupNextButton() {
    const int next = BattleDataManager::Instance->zombieLevel + 1;
    // Levels are stored from 0 and shown from 1: after finishing stored level 4, next is 5 and the
    // label says 6.
    nextLevelText->SetText("battle field", "next level zombie", {std::to_string(next + 1)});
    // Only a locked round dims the button. A shortage of energy leaves it bright, since a press
    // then opens the energy offer.
    const bool isOpen = Check(NextRound()).kind != Refusal::locked;
    victoryNextBtn->face->color.a = isOpen ? 1 : 0.5f;
    nextLevelText->text->color = isOpen ? kWhite : GameController::notEnoughMoneyColorBtn;
}

// Adds up the experience cards and sends the icons off from the first one's place in the reward
// grid.
void ResultBattleManager::ShowExperience() {
    Number experience;
    // The view gives each card a slot in order, except what gathers into the treasure box at the end.
    int slot = 0, expSlot = -1;
    for (const CardPtr& card : won.rewards) {
        const auto* normal = dynamic_cast<const NormalCard*>(card.get());
        const bool isExp = normal && normal->normalType == CardNormalType::exp;
        // For a currency card followed by two experience cards, the amounts of both are summed and
        // expSlot stays 1, the first of them.
        if (isExp) {
            experience.AddNumberSelf(ToInt(normal->coefficientValue));
            if (expSlot < 0) expSlot = slot;
        }
        if (isExp || (normal && normal->normalType == CardNormalType::vipPoint) ||
            dynamic_cast<const CurrencyCard*>(card.get()) || dynamic_cast<const BeautyGiftCard*>(card.get()))
            ++slot;
    }
    if (experience <= Number(0)) return;
    Node* grid = rewardsView->node().Find("grid");
    // A positive total means an experience card was found, so expSlot is at least 0 here. Without
    // a grid, or with too few children in it, the flight starts from the view itself.
    const Node& from = grid && expSlot < grid->ChildCount() ? grid->Child(expSlot) : rewardsView->node();
    // Credited with the victory: this only shows it.
    MoneyEffect::Instance->PlayExpFlight(experience, from.WorldPosition(), kExpIcons);
}

void ResultBattleManager::ShowDefeatPanel() {
    PlaySound("sfx_zombieswarm");
    defeatPanel->SetActive(true);
    resourceView->SetActive(true);
    header->userInfor->SetActive(true);
    DOTweenManager::ScaleOpen(*defeatPanel);
    DOTweenManager::ScalePowerEffect(*defeatImage);
    DOTweenManager::ScalePowerEffect(*defeatText);
    // Hidden until the first tip starts to open in GrowTipsIE.
    defeatExitBtn->SetActive(false);
    defeatTryAgainBtn->SetActive(false);
    Start(GrowTipsIE());
}

Task ResultBattleManager::GrowTipsIE() {
    // All rows are flattened before the first wait, so none shows at full height ahead of its
    // turn.
    for (const Ref<Node>& tip : tipViews) tip->scale = {1, 0};
    for (std::size_t i = 0; i < tipViews.size(); ++i) {
        co_await RealSeconds(kTipStep);
        DOTweenManager::TweenScaleY(*tipViews[i], 1, kTipGrow);
        // The buttons come with the first tip, after 0.1 seconds, so the player need not wait for
        // the remaining rows.
        if (i == 0) {
            defeatExitBtn->SetActive(true);
            defeatTryAgainBtn->SetActive(true);
            DOTweenManager::ScaleBlinkEffect(defeatExitBtn->node());
            DOTweenManager::ScaleBlinkEffect(defeatTryAgainBtn->node());
        }
    }
}

void ResultBattleManager::Exit() {
    PlaySound("05_BackButton");
    LoadSceneManager::LoadScene(SceneName::MainMenu, true);
}

void ResultBattleManager::TryAgain() {
    const BattleDataManager& army = *BattleDataManager::Instance;
    // The fields left out keep their defaults: the round is charged at its own energy and the
    // selected spot stays as it was.
    Attack({.zombieLevel = army.zombieLevel, .levelOfDifficult = army.levelOfDifficult});
}

void ResultBattleManager::NextLevel() { Attack(NextRound()); }

// Records the wanted state at once, while the panel itself follows with the fade. It may be called
// in the middle of an earlier fade.
void ResultBattleManager::SetBlackPanel(bool isOn) {
    isBlackPanel = isOn;
    // The old fade must end before a new one starts. Otherwise a fade out still running could hide
    // a panel that is being shown again, or a fade in could mark it ready while it is leaving.
    Tweens::Kill(*blackGuidePanel);
    isGuideReady = false;
    if (isOn) {
        blackGuidePanel->SetActive(true);
        DOTweenManager::TweenChangeAlpha(*blackGuidePanel, 0, kGuideAlpha, kGuideFade).OnComplete(this, [this] {
            isGuideReady = true;
        });
        return;
    }
    // An overlay that is already hidden has nothing to fade.
    if (!blackGuidePanel->node().IsActive()) return;
    DOTweenManager::TweenChangeAlpha(*blackGuidePanel, 0, kGuideFade).OnComplete(this, [this] {
        // Switched off only at the end of the fade. Left active at zero alpha, the overlay would
        // still lie over the whole screen with its button.
        blackGuidePanel->SetActive(false);
    });
}

}  // namespace wk
