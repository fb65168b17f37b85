// One soldier in a slot: three directions, and a tap merges it with a ready partner of its kind.
#pragma once

#include "battle/soldiers/armies_battle_field_control.hpp"

namespace wk {

class SoliderBattleFieldControl : public ArmiesBattleFieldControl {
public:
    int slotInBattleField = 0;

    void SetupStat(int dataListOrder) override;
    FrameList GetListSprite(STATEARMY state, int typeSprite) override;
    int GetAttackDir(float deltaAngle) const override;
    ArmiesType TypeOfArmy() const override { return ArmiesType::solider; }
    void OnClickBody() override;

private:
    void OnCreate() override;
};

}  // namespace wk
