// The player's tech cards, the research machine's free turns and the cooldowns of the video packs.
#pragma once

#include <array>

#include "city/data/techs_data.hpp"
#include "city/tech/tech_engines.hpp"
#include "engine/core/component.hpp"
#include "foundation/time/clock_manager.hpp"

namespace wk {

class ChangeTextLanguageControl;

class TechDataManager : public Singleton<TechDataManager> {
public:
    static constexpr int resetTimeSpinMachine = 900;    // seconds a free turn
    static constexpr int freeTurnsSpinMax = 30;         // waiting earns no more than this
    static constexpr int freeReachableTurnsSpin = 200;  // and cards no more than this
    static constexpr int diamondSpin = 50;

    static inline Event<> AfterInitTimeDone;           // an absence has been credited
    static inline Event<int> OnSpinMachineTimeChange;  // seconds to the next free turn
    static inline Event<> OnChangeSpinTurn;
    static inline Event<int, int> OnVideoRewardTimeChange;    // pack, seconds left
    static inline Event<int, bool> OnVideoRewardClockChange;  // pack, whether it is cooling down

    TechsData data;
    // By CardTechType.
    const std::array<RunTechTypeManager*, kEnumCount<CardTechType>> runTechTypeEngine = {
        &multipleGoldTechEngine, &decreaseUpgradeMoneyTechEngine, &decreaseTimeTechEngine,
        &increaseDiamondPercentageTechEngine, &increaseDiamondValueTechEngine};

    RunTechTypeManager& EngineOf(CardTechType type) const { return *runTechTypeEngine[Index(type)]; }

    // Stores a copy, which may start at once.
    void AddCardBuff(const TechCard& cardData);
    // Shows what the type's running cards give.
    void SetupDescripRunningBuff(ChangeTextLanguageControl& text, CardTechType type, bool isShort) const;

    void AddSpinTurnFromCard(int coeff);
    void DecreaseSpinTurn(int delta);

    // Counts down the seconds that the caller has put in `data.cdPackageVR`.
    void CoolDownVideoRewardPack(int packOrder);

private:
    void OnCreate() override;
    void InitTechCard();
    void OnResetGame();
    void InitTime();
    void CatchUpVideoRewardPack(int packOrder, int secondsAway);
    void CatchUpSpinTurns(int secondsAway);
    void CooldownFreeSpinMachine(int second);
    void IncreaseSpinTurnPerTime();
    bool IsEarningTurns() const { return data.freeTurnsToSpin < freeTurnsSpinMax; }

    MultipleGoldTech multipleGoldTechEngine{*this};
    DecreaseUpgradeMoneyTech decreaseUpgradeMoneyTechEngine{*this};
    DecreaseTimeTech decreaseTimeTechEngine{*this};
    IncreaseDiamondPercentageTech increaseDiamondPercentageTechEngine{*this};
    IncreaseDiamondValueTech increaseDiamondValueTechEngine{*this};

    ClockManager spinMachineClock{*this};
    std::array<ClockManager, 2> videoRewardClock{ClockManager(*this), ClockManager(*this)};
};

}  // namespace wk
