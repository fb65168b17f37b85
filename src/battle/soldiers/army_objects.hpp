// The units' objects, built in code: each kind's body, muzzles, weapon and bullet, and where the slots stand.
#pragma once

#include "engine/math/geometry.hpp"

namespace wk {

class BulletControl;
class HeavyTankBattleFieldControl;
class Node;
class SoliderBattleFieldControl;

// Where the troops stand: the foot of the wall, on the defenders' side.
inline constexpr Vec2 kTroopsOrigin{0, -3};

// From the troops' origin.
Vec2 SoldierSlotPosition(int slot);
Vec2 TankSlotPosition(int slot);

SoliderBattleFieldControl& BuildSolider(Node& parent, int kind);
// The defence gun's shell: it fires at a point, so it blasts an area.
BulletControl& MakeGunBullet(Node& parent);
HeavyTankBattleFieldControl& BuildHeavyTank(Node& parent, int kind);

}  // namespace wk
