// What the arena and the match modes show: the start panel's three buttons, the bet panel with its four stakes, and the
// end panel's way back to the modes. The hunt canvas places them with the builders at the bottom.
#pragma once

#include <array>
#include <span>

#include "engine/core/component.hpp"
#include "engine/core/placement.hpp"
#include "foundation/number/currency.hpp"
#include "ui/kit/buttons.hpp"
#include "worldmap/hunt/arena/zombie_hunt_bet_arena_control.hpp"

namespace wk {

class ChangeTextLanguageControl;
class RewardsView;
class Text;

class ZombieHuntModeButtons : public Singleton<ZombieHuntModeButtons> {
public:
    Ref<KitButton> betArenaBtn, quickMatchBtn, practiceMatchBtn;
    Ref<Text> energyBetText, energyQuickMatchText, energyPracticeMatchText;
    Ref<ChangeTextLanguageControl> timeBetText;  // the time left until the arena closes or opens

    void SetInteractable(bool isInteractable) const;
    // Gold and "until end event" while open, gray and "until start event" while closed.
    void ShowBetArenaTime(bool isAvailable, int secondsLeft) const;

private:
    void OnBuild() override;
};

// One stake option's view, found by its children's names.
struct BetOption {
    Ref<Node> view;
    Ref<RewardsView> rewardsView;
    Ref<KitButton> betBtn;
    Ref<ChangeTextLanguageControl> betBtnText, betBtnDescriptText;
    Ref<Node> notEnoughText;

    void AssignObject(Node& parent);
    void ViewBtn(BetOptionStatus optionStatus) const;
    void ViewDefault(std::span<const Currency> currencies) const;
    // Beyond the rival's means: no amounts and no button.
    void ViewCompetitorNotEnoughAsset() const;
};

class ZombieHuntBetPanel : public Singleton<ZombieHuntBetPanel> {
public:
    Ref<Node> betPanel;
    Ref<Node> betOptionTrans;  // child i is option i
    std::array<BetOption, ZombieHuntBetArenaControl::kOptions> betOptions;
    Ref<KitButton> betExitBtn;
    Ref<ChangeTextLanguageControl> stateText;  // who is waiting for whom

    // Shows the bet panel over the start and end panels, with the options up to `rewardMax` open.
    void StartBet(std::span<const std::array<Currency, 3>> rewardValues, int rewardMax);

private:
    void OnBuild() override;
};

// Beside the start and end panels, under the canvas's `panels`; hidden.
ZombieHuntBetPanel& BuildBetPanel(Node& panels);
// In the start panel.
ZombieHuntModeButtons& BuildModeButtons(Node& startPanel, const Placement& placement);
// In the end panel, beside play again and exit.
KitButton& BuildOtherModesButton(Node& endPanel, const Placement& placement);

}  // namespace wk
