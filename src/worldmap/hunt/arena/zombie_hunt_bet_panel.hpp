// The bet panel's four stakes: what each puts at stake, and its button, whose state says who waits for whom.
#pragma once

#include <array>
#include <span>

#include "engine/core/component.hpp"
#include "foundation/number/currency.hpp"
#include "ui/kit/buttons.hpp"
#include "worldmap/hunt/arena/zombie_hunt_bet_arena_control.hpp"

namespace wk {

class ChangeTextLanguageControl;
class RewardsView;

// One stake option's view, found by its children's names.
struct BetOption {
    Ref<Node> view;
    Ref<RewardsView> rewardsView;
    Ref<KitButton> betBtn;
    Ref<ChangeTextLanguageControl> betBtnText, betBtnDescriptText;
    Ref<Node> notEnoughText;

    // Under "Rewards", "Bet btn" (with "Text" and "Bet btn descript text") and "Not enough text".
    void AssignObject(Node& parent);
    void ViewBtn(BetOptionStatus optionStatus) const;
    // The three amounts, shown but not granted, and the button ready.
    void ViewDefault(std::span<const Currency> currencies) const;
    // The stake both sides took: the duel follows.
    void ViewAgreed() const;
    // Beyond the rival's means: no amounts and no button.
    void ViewCompetitorNotEnoughAsset() const;
};

// Laid out in the hunt canvas's bet panel, which shows and hides it.
class ZombieHuntBetPanel : public Singleton<ZombieHuntBetPanel> {
public:
    Ref<Node> betOptionTrans;  // child i is option i
    std::array<BetOption, ZombieHuntBetArenaControl::kOptions> betOptions;
    Ref<KitButton> betExitBtn;

    // The options up to `rewardMax` open with their amounts, the others beyond the rival's means.
    void StartBet(std::span<const std::array<Currency, 3>> rewardValues, int rewardMax);

private:
    void OnBuild() override;
};

}  // namespace wk
