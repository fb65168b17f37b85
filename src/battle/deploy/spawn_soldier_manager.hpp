// The stack of waiting soldiers, its refill in game time, the spawn button, and the bonus meter that pays a wave of
// extra soldiers at a price that doubles each time.
#pragma once

#include "engine/core/component.hpp"

namespace wk {

class SpawnSoldierManager : public Singleton<SpawnSoldierManager> {
public:
    static constexpr int maxStackBonus = 10;  // soldiers placed for a meter point
    static constexpr int kFirstBonusPrice = 2;

    static inline Event<> OnClickSpawnSoldier;
    static inline Event<> OnBonusSoldierDone;

    int bonusSoldierSample = kFirstBonusPrice;
    int stackBonus = 0;

    // Saved; the bonus may raise it above the refill's limit.
    static int CurrentStackSoldier();
    void SetCurrentStackSoldier(int value);

    void OnClickSpawnSoldierBtn();
    void SpawnAllSoldier();
    void OnClickBonusSoldierBtn();
    // On the battle's start: the refill begins, and the battle's guides are armed.
    void InitStackSoldier();
    void UpdateNumberSoldierView(int numberSolider);
    void ActionOnEffectBonusSoldierDone();
    void UpdateViewBonusSoldier();
    void InitBonusSoldier();

    // How far the refill is, 0 to 1.
    float RefillProgress() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Task RefillIE();
    void PlaySpawnEffect();

    float timer_ = 0;
    float bonusFill_ = 0;  // where the meter's bar is heading
};

}  // namespace wk
