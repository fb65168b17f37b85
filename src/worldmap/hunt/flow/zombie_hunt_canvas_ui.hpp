// The hunt's interface over the yard: both players' scores, the count-down, and the start, bet and end panels.
#pragma once

#include <span>
#include <string>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "foundation/number/currency.hpp"
#include "foundation/time/clock_manager.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

class Button;
class Image;
class KitButton;
class RewardsView;
class Text;
class ChangeTextLanguageControl;

// One side's name, avatar, points, kills and head shots.
struct ProfilePlayer {
    Ref<Text> nameText;
    Ref<Image> avaImage;
    Ref<ChangeTextLanguageControl> pointText;     // the points
    Ref<ChangeTextLanguageControl> killedText;    // kills, and the zombies of a match
    Ref<ChangeTextLanguageControl> headshotText;  // head shots

    // Finds them under "Name player", "Ava image", "Point text", "Killed text" and "Headshot text".
    void AssignObject(Node& parent);
    void DisplayDefault();
    void ChangePoint(int point);
    void ChangeKilled(int killed);
    void ChangeHeadshot(int headShot);
    // "[Lv.7] name", avatar and all.
    void ShowPlayer(int avaId, int shownLevel, const std::string& name);
};

class ZombieHuntCanvasUI : public Singleton<ZombieHuntCanvasUI> {
public:
    static constexpr int kCountDownFrom = 3;
    static constexpr int kDrawSteps = 6;
    static constexpr float kDrawStepSeconds = 0.3f;

    Ref<KitButton> backPvPBtn;
    Ref<KitButton> startExitBtn;
    Ref<KitButton> endplayAgainBtn;
    Ref<KitButton> endExitBtn;
    // Hidden until a caller shows and wires it: brings back the start panel's three modes after a match.
    Ref<KitButton> endModesBtn;
    ProfilePlayer userProfile;
    ProfilePlayer competitorProfile;
    Ref<Node> panels;  // the start, bet and end panels
    Ref<Text> countDownText;
    Ref<Node> startPanel;
    Ref<Node> findCompetitorText;
    Ref<KitButton> betArenaBtn;
    Ref<KitButton> quickMatchBtn;
    Ref<KitButton> practiceMatchBtn;
    Ref<Text> energyBetText;
    Ref<Text> energyQuickMatchText;
    Ref<Text> energyPracticeMatchText;
    Ref<ChangeTextLanguageControl> timeBetText;  // the time left, or until it opens
    // Empty and hidden: the betting arena lays its four options out in it.
    Ref<Node> betPanel;
    Ref<Node> endPanel;
    Ref<Node> victoryPanel;
    Ref<Node> victoryImage;
    Ref<Node> victoryStarEffect;  // rays behind the banner
    Ref<RewardsView> victoryRewards;
    Ref<Text> resultText;  // both sides' points
    Ref<Node> defeatPanel;
    Ref<Node> defeatImage;
    Ref<ChangeTextLanguageControl> defeatText;
    Color greenColor;
    Color redColor;
    // The end panel shows a win that its buttons have still to grant.
    bool hasReward = false;

    void SetInitDisplay();
    void SetupDefaultInfor();
    void SetupDefaultStartPanel();
    // Shows the hunt dialog's competitor, as the quick start does.
    void RandomCompetitor();
    // Six quick draws of made-up rivals, then `onDone`.
    void RandomCompetitor(Action onDone);
    // 3, 2, 1, 0 a second apart, then `onDone`.
    void CountDownStartGame(Action onDone);
    void EndGame(bool isWin, const CardList& rewards);
    void EndGame(bool isWin, std::span<const Currency> rewards);
    void UpdateColorPoint(int userPoint, int competitorPoint);
    void SetModeButtonsInteractable(bool isInteractable);
    // Grants a win shown on the end panel, once.
    void ClaimReward();

private:
    void OnBuild() override;
    void OnCreate() override;
    void ShowEndPanel(bool isWin);
    Task RandomCompetitorIE(Action onDone);

    ClockManager countDownClock{*this};
    TaskHandle draw;
};

}  // namespace wk
