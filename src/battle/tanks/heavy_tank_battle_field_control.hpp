// One heavy tank in a slot: five directions, its avatar bubble, and the hp and defence it lends the wall.
#pragma once

#include "battle/soldiers/armies_battle_field_control.hpp"

namespace wk {

class Image;

class HeavyTankBattleFieldControl : public ArmiesBattleFieldControl {
public:
    Ref<SpriteRenderer> ava;
    int def = 0;
    int hp = 0;
    int tier = 0;
    int level = 0;
    int dataListOrder = 0;  // its order among the player's tanks

    void SetupStat(int dataListOrder) override;
    void SpawnArmyDone() override;
    void ShowAva();
    FrameList GetListSprite(STATEARMY state, int typeSprite) override;
    int GetAttackDir(float deltaAngle) const override;
    ArmiesType TypeOfArmy() const override { return ArmiesType::heavyTank; }
    void OnClickBody() override;

private:
    TaskHandle hideAva_;
};

}  // namespace wk
