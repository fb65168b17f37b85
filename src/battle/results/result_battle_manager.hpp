// Ends a battle: stops it, then shows the victory or the defeat panel, and owns the tutorials' dark overlay.
#pragma once

#include <array>

#include "battle/results/win_zombie_battle.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/component.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/kit/layers.hpp"
#include "ui/rewards/rewards_view.hpp"

namespace wk {

class UserManager;

class ResultBattleManager : public Singleton<ResultBattleManager> {
public:
    // The overlay lies on this layer and order: what a tutorial lifts above it goes higher.
    static constexpr Sorting kGuideSorting = OnLayer(Layer::FocusOverlay);
    static constexpr float kGuideAlpha = 0.8f;
    static constexpr float kGuideFade = 0.5f;
    static constexpr float kResultDelay = 1;
    static constexpr float kRewardDelay = 0.5f;
    static constexpr int kTipRows = 3;
    static constexpr int kNextLevelChapter = 5;  // past it, a victory offers a retry and the next level
    static constexpr float kButtonSpacing = 370;

    Ref<Image> blackGuidePanel;
    bool isBlackPanel = false;  // turned on and not yet off

    Ref<Node> victoryPanel;
    Ref<Node> victoryImage;
    Ref<Node> starEffect;
    Ref<RewardsView> rewardsView;
    Ref<Node> noRewardTextObj;
    Ref<KitButton> victoryExitBtn;
    Ref<KitButton> victoryTryAgainBtn;
    Ref<KitButton> victoryNextBtn;
    Ref<ChangeTextLanguageControl> nextLevelText;

    Ref<Node> defeatPanel;
    Ref<Node> defeatImage;
    Ref<Node> defeatText;
    std::array<Ref<Node>, kTipRows> tipViews;
    Ref<KitButton> defeatExitBtn;
    Ref<KitButton> defeatTryAgainBtn;

    Ref<Node> resourceView;
    Ref<UserManager> header;  // the player's level, where the experience won flies

    // Fades the overlay in or out in half a second of real time; once in, a press anywhere on it turns it off.
    void SetBlackPanel(bool isOn);
    // From the end of the battle on: the result is decided and on its way.
    bool IsResultShown() const { return isResultShown; }

private:
    void OnBuild() override;
    void OnCreate() override;

    void OnEndGame(bool isWin);
    Task ShowResultIE(bool isWin);
    void ShowVictoryPanel();
    Task RewardStepIE();
    void ShowExperience();
    void SetupNextButton();
    void ShowDefeatPanel();
    Task GrowTipsIE();

    static void Exit();
    void TryAgain();
    void NextLevel();

    Ref<KitButton> guideButton;
    bool isGuideReady = false;  // faded in: a press turns it off
    bool isResultShown = false;
    ZombieBattleWon won;
};

}  // namespace wk
