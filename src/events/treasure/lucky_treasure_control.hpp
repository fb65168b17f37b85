// The lucky treasure on the item store's first tab: spinners that stream cards and stop on prizes, of which the player
// takes one.
#pragma once

#include <array>

#include "events/treasure/lucky_spinner_control.hpp"

namespace wk {

class ChangeTextLanguageControl;
class KitButton;

class LuckyTreasureControl : public Singleton<LuckyTreasureControl> {
public:
    static constexpr float kSlideTime = 0.5f;

    // The player has taken the prize of a spin.
    static inline Event<> OnReceiveAward;

    std::array<Ref<LuckySpinnerControl>, LuckyTreasureTable::kSpinners> luckySpinner;
    Ref<Node> btnPanel, spinMachineBg, npc;
    Ref<KitButton> giftStoreBtn, researchBtn, quickSpinBtn, spinByDiamondBtn;
    Ref<ChangeTextLanguageControl> cooldownText, researchText;

    // From the city: the item store on this tab.
    static void OpenSpinTechControl();

    void OnClickRunMachineFree();
    void OnClickQuickSpinBtn();
    void OnClickSpinByDiamondBtn();
    void RunAllLuckyMachine(const std::vector<CardPtr>& prizes);

    // For the item store: as the tab is shown, as the store opens, and as it is hidden.
    void AnimSetupLuckyTreasure();
    void UpdateDiamondPrice();
    void SetOffParticlesMachine();

    void UpdateFreeTurn();
    void OnSpinMachineTime(int time);

    // The way to more turns: for a few seconds a finger on the gift store button, and then, if the store opens
    // meanwhile, on its first video package.
    static constexpr float kGuideSeconds = 4;
    bool isGuideGetFreeTurn = false;
    void GuideGetFreeSpinTurn1();
    void GuideGetFreeSpinTurn2();
    void SetOffGuideGetFreeTurn1();
    void SetOffGuideGetFreeTurn2();
    void ClearGuideGetFreeTurn();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OpenDiamondSpinDialog();
    void OnTapPrize(int spinner);
    void OnSpinnerStopped();
    void ResetAll();

    Ref<ParticleSystem> buttonTwinkle;
    TaskHandle spinLoop;
    TaskHandle guideTimer;  // on the item store, which stays awake while the gift store covers it
    struct SlidingPart {
        Ref<Node> part;
        Vec2 offset;
        Vec2 rest;
    };
    std::vector<SlidingPart> slidingParts;
};

}  // namespace wk
