// The survivor bar's slot machine: a bet, a fee, three reels that blur and stop one after another, and seven prize
// rows of which a win lights one until it is claimed.
#pragma once

#include <array>
#include <vector>

#include "events/slots/slot_machine_draw.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class MoneyUp;
class ParticleSystem;

class SlotMachineControl : public Singleton<SlotMachineControl, FullSizePanel> {
public:
    static constexpr float timeRun = 0.2f;     // a passing symbol's way through a reel
    static constexpr int numberOfItemRun = 8;  // symbols through a reel in a spin, the last of them the one it stops on

    // From the spin press until the claim, or until the reels stop on nothing.
    bool isSlotMachineRunning = false;
    int currentBet = 0;
    int currentResult = SlotMachineTable::kNoWin;
    std::array<Number, SlotMachineTable::betCoeff.size()> betOpValue;
    std::array<Number, SlotMachineTable::kRows> rewardValue;

    void OpenPanel(bool anim) override;
    void ShowPanel() override;

    void OnClickBetOpBtn(int order);
    void OnClickSpinBtn();
    void OnClickBetSlotBtn(int order);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void AddEventUI();
    Task RunSlotMachineIE(SlotReels reels);
    Task RunReelIE(int reel, int symbol);
    Image& GetItem(int kind, bool isPassing);
    void Park(Image& item);
    void UpdateResultAfterRunMachine();
    void ResetAfterSpinDone();
    void ClaimPrize(int order);
    void UpdateBetOpValue();
    void UpdateRewardValue();
    void RefreshWhileIdle();
    void FadeAllSlot(float alpha);
    void BlockAllBetPrice();
    void SetInteractOfBetOpBtn(bool isInteractable);
    void SetHighLightSelected();
    void AnimOpenPanel();
    void InitEvent();
    void DisplayEventObj(bool isShown);
    void SetupInEvent();
    void SetupNotYetEvent();

    Ref<Image> titleImage;
    std::vector<Sprite> titleSprites;
    Ref<Node> spinMachine, titleBet, betPrice, betOption, eventInforObj;
    Ref<KitButton> spinBtn;
    std::array<Ref<Node>, SlotMachineTable::kReels> slot;
    std::array<Ref<ParticleSystem>, SlotMachineTable::kReels> effectSlot;
    Ref<Node> posWaitedItem;
    Ref<ParticleSystem> goldExplode;
    Ref<ParticleSystem> winSparkle;  // around the lit row
    std::array<Ref<KitButton>, SlotMachineTable::kRows> betSlotBtn;
    std::array<Ref<Text>, SlotMachineTable::kRows> betValueText, rewardValueText;
    std::array<Ref<Node>, SlotMachineTable::kRows> x2TitleObj;
    std::array<Ref<KitButton>, SlotMachineTable::betCoeff.size()> betOpBtn;
    Ref<Node> hlSelected;
    Ref<ChangeTextLanguageControl> eventTimeText;
    Ref<Text> diamondPriceText;
    Ref<MoneyUp> moneyUp;
    std::vector<Ref<Image>> availObjList, currentObjList;
    std::array<Sprite, SlotMachineTable::kSymbols> faceSprites, blurSprites;
    struct SlidingPart {
        Ref<Node> part;
        Vec2 offset;  // where it comes from on opening
        Vec2 rest;
    };
    std::vector<SlidingPart> slidingParts;
};

}  // namespace wk
