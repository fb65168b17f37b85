/*
 * Carries a zombie from the pool through its life and back. SetupZombie resets it and starts the
 * walk; contact with the wall swaps the walk for the attack loop, whose animation strikes the wall
 * on one chosen frame. Hits lower hp until Die stops the tasks, plays the death frames and then
 * hands the zombie back. isOnMap marks the living stretch in between, and most handlers do nothing
 * outside it. The ranged zombie shares this path and adds a circle that notices the wall from
 * further off.
 */
#include "battle/zombies/zombie_battle_field_control.hpp"

#include <array>
#include <string_view>

#include "battle/army/battle_data_manager.hpp"
#include "battle/drops/item_drop_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/soldiers/armies_battle_field_control.hpp"
#include "battle/wall/wall_battle_field_control.hpp"
#include "battle/weapons/bullet_control.hpp"
#include "battle/zombies/zombie_battle_field_general.hpp"
#include "battle/zombies/zombie_battle_field_manager.hpp"
#include "engine/render/picking.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/physics/colli_control.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/basics.hpp"
#include "ui/kit/layers.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {
namespace {

constexpr std::array<std::string_view, 4> kDeathSounds{"sfx_zombieboom", "moving_group_zombie", "click_zombie_02",
                                                       "click_zombie_03"};
// Walking speeds in the tables are fifteenths of a world unit a second.
constexpr float kSpeedDivisor = 15;
// The middle of the figure, in the figure's own units.
constexpr float kAimHeight = 0.6f;
// The body's trigger: the feet and a little of the legs, in the figure's units before its scale.
constexpr Vec2 kBodySize{0.7f, 0.5f};
// Half the body's height, so a box centred here reaches from the ground at 0 up to 0.5.
constexpr Vec2 kBodyOffset{0, 0.25f};
// Much larger than the body's trigger, 1.2 by 1.5 against 0.7 by 0.5, so that a tap anywhere on
// the figure counts.
const Rect kTapBox{{-0.6f, 0}, {0.6f, 1.5f}};

// Shared with the animations, so that a hit copies none of them.
FrameList FieldFrames(const std::vector<Sprite>& frames) {
    if (!ArmiesBattleFieldManager::Instance) return frames;
    return ArmiesBattleFieldManager::Instance->fieldFrames.Share(frames);
}

}  // namespace

// The colliders sit on child nodes, so the zombie is looked for by climbing from the collider's
// node.
ZombieBattleFieldControl* ZombieBattleFieldControl::Of(const Collider& collider) {
    return collider.node().GetInParents<ZombieBattleFieldControl>();
}

// The height grows with the figure: at a scale of 2 the point lies 1.2 units above the ground
// position.
Vec2 ZombieBattleFieldControl::AimPoint() const { return Position() + Vec2{0, kAimHeight * node().scale.y}; }

void ZombieBattleFieldControl::OnBuild() {
    Node& bodyNode = node().AddChild("body");
    body = bodyNode.Add<SpriteRenderer>();
    auto& collider = bodyNode.Add<BoxCollider>(kBodySize);
    collider.offset = kBodyOffset;
    collider.isTrigger = true;
    collider.tag = "Enemies";
    collider.layer = kBodyLayer;
    bodyCollider = collider;
    bodyNode.Add<ColliControl>();
    bodyNode.Add<HitArea>(kTapBox);
    bodyNode.Add<Click2dItem>();
    general = node().Add<ZombieBattleFieldGeneral>();
    Node& ring = node().AddChild("aura");
    aura = ring.Add<SpriteRenderer>(kit::Art("Battle/Effects/boss_ring"), OnLayer(Layer::Ground, 10));
    // Off until SetupZombie finds a boss.
    ring.SetActive(false);
}

void ZombieRangeBattleField::OnBuild() {
    ZombieBattleFieldControl::OnBuild();
    Node& range = node().AddChild("attackRange");
    // The radius of 1 only holds until SetupBaseStats sets it from the zombie's range.
    attackRangeColli = range.Add<CircleCollider>(1.0f);
    attackRangeColli->isTrigger = true;
    attackRangeColli->tag = "Enemies range";
    attackRangeColli->layer = kRangeLayer;
    // The mask has the wall's layer alone. It leaves out kBlastLayer, which the body's mask keeps,
    // since the reach of an attack is not a place to be hit.
    attackRangeColli->meetsLayers = Collider::LayerBit(WallBattleFieldControl::kLayer);
    range.Add<ColliControl>();
}

void ZombieBattleFieldControl::OnCreate() {
    PrepareSounds(kDeathSounds);
    if (!body) return;
    if (auto* relay = body->node().Get<ColliControl>())
        relay->onTriggerEnter = [this](Collider& other) { OnTouchWall(other); };
    if (auto* click = body->node().Get<Click2dItem>()) click->OnClick.Add(this, [this] { OnClickBody(); });
}

void ZombieRangeBattleField::OnCreate() {
    ZombieBattleFieldControl::OnCreate();
    // The range circle stops it too; only the wall should hear it, since bullets look for the body.
    if (attackRangeColli)
        if (auto* relay = attackRangeColli->node().Get<ColliControl>())
            relay->onTriggerEnter = [this](Collider& other) { OnTouchWall(other); };
}

// Has to undo all that the last life left behind, since Die and ReturnToPool leave the body hidden
// and wall sensing may still be off. PlayAnimation must follow SetupBaseStats, because it finds
// its frames by the id set there.
void ZombieBattleFieldControl::SetupZombie(const BasicDataZombie& dataZombie) {
    isOnMap = true;
    isAttacking = false;
    if (body) body->SetEnabled(true);
    SenseWall(true);
    if (general) general->StopEffects();
    // The scale comes before SetupBaseStats, because the ranged zombie divides its radius by it.
    node().SetScale(dataZombie.zombieSize == ZombieSize::normal ? kNormalScale : kLargeScale);
    if (aura) aura->node().SetActive(dataZombie.zombieSize == ZombieSize::boss);
    SetupBaseStats(dataZombie);
    attackTime = BattleDataManager::ConvertASToAT(attackSpeed);
    RefreshOrder();
    timer = 0;
    Restart(walk, RunZombieIE());
    PlayAnimation(STATEZOMBIE::MOVE);
}

void ZombieBattleFieldControl::SetupBaseStats(const BasicDataZombie& dataZombie) {
    const RangeZombiesStats* stats =
        ZombieBattleFieldManager::Instance ? ZombieBattleFieldManager::Instance->GetStats(dataZombie) : nullptr;
    // Without a row from the manager, the stats are worked out from the base tables at the
    // battle's difficulty.
    const RangeZombiesStats row =
        stats ? *stats : BaseZombiesStats::InBattle(dataZombie, BattleDataManager::Instance->levelOfDifficult);
    id = dataZombie.id;
    nameZombie = row.nameZombie;
    damage = row.damage;
    hp = totalHp = row.hp;
    armor = row.armor;
    moveSpeed = row.moveSpeed;
    attackSpeed = row.attackSpeed;
    critRate = row.critRate;
    critCoeff = row.critCoeff;
    level = dataZombie.level;
    size = dataZombie.zombieSize;
}

void ZombieRangeBattleField::SetupBaseStats(const BasicDataZombie& dataZombie) {
    ZombieBattleFieldControl::SetupBaseStats(dataZombie);
    const RangeZombiesStats* stats =
        ZombieBattleFieldManager::Instance ? ZombieBattleFieldManager::Instance->GetStats(dataZombie) : nullptr;
    // A range of 6 at a scale of 1.5 gives a radius of 4, which the scale brings back to 6 world
    // units. Without a row the range is 0.
    attackRange = stats ? stats->attackRange : 0;
    // The circle grows with the zombie's scale, so its radius is in the figure's units.
    if (attackRangeColli) attackRangeColli->radius = ToFloat(attackRange) / node().scale.x;
}

// The direction is read once, at the start of the walk, and is straight down without a manager. A
// moveSpeed of 30 covers 30 / 15 = 2 units per second of game time. The loop has no end of its
// own: OnTouchWall and Die stop it through walk.
Task ZombieBattleFieldControl::RunZombieIE() {
    const Vec2 direction =
        ZombieBattleFieldManager::Instance ? ZombieBattleFieldManager::Instance->movementDirection : Vec2{0, -1};
    for (;;) {
        co_await NextFrame();
        node().SetWorldPosition(Position() + direction * (ToFloat(moveSpeed) * Time::GameDelta() / kSpeedDivisor));
    }
}

// The draw order depends on the position, but it is worked out again only once more than
// kUpdateOrderSeconds of game time has passed, not each frame.
void ZombieBattleFieldControl::OnLateUpdate() {
    if (!isOnMap) return;
    timer += Time::GameDelta();
    if (timer <= kUpdateOrderSeconds) return;
    timer = 0;
    RefreshOrder();
}

void ZombieBattleFieldControl::RefreshOrder() {
    const int order = Master::OrderOnMap(Position());
    if (body) body->sorting.order = order;
    if (general) general->SetOrder(order);
}

void ZombieBattleFieldControl::OnTouchWall(Collider& other) {
    // A contact after death, or from the range circle while the body already attacks, must not start another loop.
    if (other.tag != "Wall" || !isOnMap || isAttacking) return;
    // Set before the attack starts, so that a contact from the other collider is turned away by
    // the test above.
    isAttacking = true;
    walk.Stop();
    SenseWall(false);
    HitWall();
}

// The blast layer stays in the mask either way, so a zombie that stands at the wall can still be
// caught by an explosion. Only the wall's layer comes and goes.
void ZombieBattleFieldControl::SenseWall(bool isOn) {
    if (!bodyCollider) return;
    bodyCollider->meetsLayers = Collider::LayerBit(BulletControl::kBlastLayer);
    if (isOn) bodyCollider->meetsLayers |= Collider::LayerBit(WallBattleFieldControl::kLayer);
}

void ZombieRangeBattleField::SenseWall(bool isOn) {
    ZombieBattleFieldControl::SenseWall(isOn);
    // The circle looks for nothing but the wall, so it can be switched off as a whole, unlike the
    // body's trigger.
    if (attackRangeColli) attackRangeColli->SetEnabled(isOn);
}

void ZombieBattleFieldControl::HitWall() { Restart(attackLoop, AttackLoopIE()); }

// Starts one swing every attackTime and ends by itself once the wall is gone or broken or the
// zombie has left the map. It deals no damage: that happens in the frame callback of the attack
// animation.
Task ZombieBattleFieldControl::AttackLoopIE() {
    for (;;) {
        const WallBattleFieldControl* wall = WallBattleFieldControl::Instance.Get();
        if (!wall || wall->isBrokenWall || !isOnMap) co_return;
        PlayAnimation(STATEZOMBIE::ATTACK);
        co_await GameSeconds(attackTime);
    }
}

void ZombieBattleFieldControl::DamageWall() {
    if (WallBattleFieldControl::Instance) WallBattleFieldControl::Instance->BeAttack(GetDamage());
}

// Each blow rolls for a critical hit anew.
int ZombieBattleFieldControl::GetDamage() const {
    return Master::RandomRate(ToFloat(critRate)) ? BaseZombiesStats::CriticalHit(damage, critCoeff) : damage;
}

// Zero or less means death, and hp is stored as 0, not below: a loss of 8 from 5 hp gives 0. Since
// Die clears isOnMap, a second hit in the same moment is ignored and the zombie dies only once.
void ZombieBattleFieldControl::SetHp(int value) {
    if (!isOnMap) return;
    if (value <= 0) {
        hp = 0;
        Die();
        return;
    }
    hp = value;
}

void ZombieBattleFieldControl::BeAttacked(int damageTaken, bool /*isCrit*/) {
    if (!isOnMap) return;
    // This may already run Die. The lines below go on regardless, so the killing blow shows its
    // effect and its number too.
    SetHp(hp - LossThroughArmor(damageTaken, armor));
    if (!general || !BattleFieldControl::Instance) return;
    general->ShowBeAttack(*this, FieldFrames(BattleFieldControl::Instance->beAttacked));
    // Shown as fired, before the armour, and alike for a critical hit.
    general->ShowDamage(damageTaken, false);
}

// The walk and the attack loop stop first, so that neither moves the zombie nor starts a new swing
// over the death frames.
void ZombieBattleFieldControl::Die() {
    walk.Stop();
    attackLoop.Stop();
    animation.Stop();
    if (general) general->StopEffects();
    if (aura) aura->node().SetActive(false);
    // Leaves the list before OnZombieDead is told, so the manager no longer finds this zombie
    // among the living.
    std::erase(ZombieBattleFieldManager::listZombies, Ref<ZombieBattleFieldControl>(*this));
    // Cleared before the death frames play, so that hits and wall contacts arriving meanwhile are
    // turned away.
    isOnMap = false;
    isAttacking = false;
    if (ZombieBattleFieldManager::Instance) ZombieBattleFieldManager::Instance->OnZombieDead(*this);
    PlayAnimation(STATEZOMBIE::DIE, [this] { ReturnToPool(); });
    if (general && BattleFieldControl::Instance)
        general->ShowAnimDead(*this, FieldFrames(BattleFieldControl::Instance->zombieDead));
    ItemDropManager::PotionOnZombieDead(Position());
}

void ZombieBattleFieldControl::ReturnToPool() {
    // Hidden until SetupZombie enables the body for the next life.
    if (body) body->SetEnabled(false);
    if (ZombieBattleFieldManager::Instance) ZombieBattleFieldManager::Instance->ReturnToPool(*this);
}

void ZombieBattleFieldControl::OnClickBody() { OnClickZombie(*this); }

// One animation runs at a time, and a new one replaces it. onDone is called for ATTACK and DIE,
// which end; IDLE and MOVE loop and never call it.
void ZombieBattleFieldControl::PlayAnimation(STATEZOMBIE state, Action onDone) {
    animation.Stop();
    const WarZombieSource* source =
        ZombieBattleFieldManager::Instance ? ZombieBattleFieldManager::Instance->GetZombieSource(id) : nullptr;
    // Without frames onDone runs at once, so a dying zombie still gets back to the pool.
    if (!source || !body) return Call(onDone);
    const WarZombieSprite& frames = source->spriteData;
    const AnimationOptions gameTime{.isUsingUnscaleTime = false};
    switch (state) {
        case STATEZOMBIE::IDLE:
            animation = PlayFrames(*body, frames.idleLeftBot, kFramesPerSecond, true, *this, gameTime);
            break;
        case STATEZOMBIE::MOVE:
            animation = PlayFrames(*body, frames.walkLeftBot, kFramesPerSecond, true, *this, gameTime);
            break;
        case STATEZOMBIE::ATTACK: {
            // The length at the usual frame rate is an upper limit. If it is 0.8 seconds, an
            // attackTime of 0.5 squeezes the swing into 0.5, while an attackTime of 2 leaves it at
            // 0.8 and IDLE fills the other 1.2.
            const float natural = ToFloat(frames.attackLeftBot.size()) / kFramesPerSecond;
            AnimationOptions options{.isUsingUnscaleTime = false,
                                     .onRun =
                                         [this](int frame) {
                                             // The blow lands on this frame of the swing, not at
                                             // its start. A zombie that has died by then deals
                                             // nothing.
                                             if (frame == frameDamage && isOnMap) DamageWall();
                                         },
                                     .onComplete =
                                         [this, onDone] {
                                             Call(onDone);
                                             // Fills the wait until AttackLoopIE starts the next
                                             // swing.
                                             if (isOnMap) PlayAnimation(STATEZOMBIE::IDLE);
                                         }};
            animation = PlayFramesOver(*body, frames.attackLeftBot, std::min(attackTime, natural), false, *this,
                                       std::move(options));
            break;
        }
        case STATEZOMBIE::DIE:
            PlaySound(kDeathSounds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kDeathSounds.size())))],
                      {.ignoreIfPlaying = true});
            animation = PlayFrames(*body, frames.dieLeftBot, kFramesPerSecond, false, *this,
                                   {.isUsingUnscaleTime = false, .onComplete = onDone});
            break;
    }
}

}  // namespace wk
