// What soldiers and heavy tanks share on the battle field: stats, the summon, aiming at the nearest zombie and firing
// on the early frames of their attack.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "battle/data/armies_stats.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "engine/math/geometry.hpp"
#include "engine/tween/frame_animation.hpp"

namespace wk {

class BulletControl;
class Node;
class SpriteRenderer;
class Weapon;
class ZombieBattleFieldControl;

enum class STATEARMY { IDLE, ATTACK };

// Units count their attack frames at this rate.
inline constexpr float kArmyFramesPerSecond = 12;

class ArmiesBattleFieldControl : public Component {
public:
    Ref<SpriteRenderer> body;
    Ref<SpriteRenderer> summonEffect;
    std::vector<Ref<Node>> bulletPos;  // a muzzle for each direction
    Ref<Weapon> weaponManager;
    std::vector<int> frameDamage;  // kept early: at x3 a late frame may never be shown

    bool isAttackAble = false;
    Ref<ZombieBattleFieldControl> currentTarget;
    float attackTime = 2.25f;
    bool isReady = false;

    int id = 0;
    std::string nameArmy;
    int damage = 0;
    int bulletSpeed = 0;
    int attackSpeed = 0;
    float critRate = 0;
    float critCoeff = 1;
    int attackRange = 0;
    int slotInBattle = 0;

    // The summon runs in game time, the fade in real time; `onDone` when it is ready to fight.
    void SetupArmy(int dataListOrder, int slot, Action onDone);
    virtual void SetupStat(int dataListOrder);
    virtual void SpawnArmyDone() {}
    virtual void RemoveTheArmyOnBattleField();
    virtual FrameList GetListSprite(STATEARMY state, int typeSprite) = 0;
    void Attack(ZombieBattleFieldControl& zombie);
    virtual int GetAttackDir(float deltaAngle) const = 0;
    virtual ArmiesType TypeOfArmy() const = 0;
    virtual void OnClickBody() = 0;

    // The nearest zombie on the field, the earlier one on a tie; null when there is none.
    static ZombieBattleFieldControl* NearestZombie(Vec2 from);
    // One shot's damage: a crit multiplies it, truncated.
    static std::pair<int, bool> RollDamage(int damage, float critRate, float critCoeff, float draw);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Task AttackIE(Ref<ZombieBattleFieldControl> zombie, int direction);
    Task SummonIE(Action onDone);
    void PlayIdle(int direction);
    void Fire(ZombieBattleFieldControl& zombie, int direction);

    TaskHandle animation_;
    TaskHandle summon_;
    TaskHandle attack_;
};

// A slot of soldiers or tanks on the field.
struct SlotData {
    bool isHas = false;
    Ref<Node> slotSoliderTrans;  // its sprite renderer is the slot frame
    TaskHandle mergeAnim;
};

// Where units and bullets wait in their pools and where bullets fly. Bullets' animations run as its tasks, so that a
// bullet going back to its pool ends nothing of its shooter's.
class ArmiesBattleFieldManager : public Singleton<ArmiesBattleFieldManager> {
public:
    Ref<Node> listAvailableArmiesTrans;  // hidden
    Ref<Node> bulletTrans;

    // Fills the scene's banks of summon, bullet and explosion frames.
    static void LoadSprites();

    // The field's banks, shared with the animations that play them, so that no shot copies its frames.
    FrameCache fieldFrames;

protected:
    void OnBuild() override;
};

}  // namespace wk
