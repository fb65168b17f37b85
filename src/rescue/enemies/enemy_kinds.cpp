/*
 * Defines the four enemies of a rescue map as tables of traits, and gives two of them shots to
 * fire. The two walkers add a list of tags to bite and leave the rest to their base class. For the
 * shooters, a sighting reaches AtkCharacter, which starts a task that aims, fires and then calls
 * AtkCharacter again, so the fire goes on while the target stays in sight. Shots are built once,
 * wait inactive under the muzzle, fly under the shooter's parent and come back to the muzzle when
 * something stops them.
 */
#include <cmath>

#include "engine/core/delays.hpp"
#include "rescue/enemies/hero_rescue_enermy.hpp"
#include "rescue/map/rescue_tags.hpp"
#include "rescue/people/rescue_figures.hpp"
#include "rescue/pieces/teleport_controller.hpp"
#include "rescue/scene/hero_rescue_manager.hpp"

namespace wk {
namespace {

using rescue_layer::kPeople;
using rescue_layer::kProp;
using rescue_layer::kZombie;
namespace tag = rescue_tag;

// Its zones carry kZombie, not kEnemies as the other three do, and this is why those three turn
// towards it while it ignores them.
const HeroRescueEnermy::Kind kAnimal{.rig = figure_rig::kAnimal,
                                     .tag = tag::kZombie,
                                     .sight = {kPeople},
                                     .turn = {tag::kPlayer, tag::kBeauty},
                                     .walks = true,
                                     .size = {1.1f, 0.9f},
                                     .imageScale = 1.45f};
// Sight goes by layer, and BuildEnemy gives all four kinds the layer kZombie, so the sight of any
// of them can set this one walking. What it bites is then settled by tag.
const HeroRescueEnermy::Kind kMelle{.rig = figure_rig::kMelle,
                                    .tag = tag::kEnemies,
                                    .sight = {kPeople, kZombie},
                                    .turn = {tag::kPlayer, tag::kBeauty, tag::kZombie},
                                    .walks = true};
const HeroRescueEnermy::Kind kRange{.rig = figure_rig::kRange,
                                    .tag = tag::kEnemies,
                                    .sight = {kPeople, kZombie},
                                    .turn = {tag::kPlayer, tag::kBeauty, tag::kZombie}};
// With kProp in its sight, a loose prop is a target for the dragon, where for the other kinds it
// only blocks the view.
const HeroRescueEnermy::Kind kDragon{.rig = figure_rig::kDragon,
                                     .tag = tag::kEnemies,
                                     .sight = {kPeople, kProp, kZombie},
                                     .turn = {tag::kPlayer, tag::kBeauty, tag::kZombie, tag::kEnemies},
                                     .diesInLava = false,
                                     .size = {1.6f, 1.9f},
                                     .imageScale = 1.8f};

// With three bullets the first leaves 0.6 + 0.3 = 0.9 s after the sighting and the last at 1.5 s.
// The next burst then aims again, so its first bullet leaves at about 2.4 s.
constexpr float kAimPause = 0.6f;
constexpr float kBulletGap = 0.3f;
constexpr float kFireballDelay = 0.1f;
// Out of the shooter's own body, so a shot never stops on it.
constexpr Vec2 kRangeMuzzle{0.95f, 1.05f};
// Half the kind's width is 0.8 and the fireball's radius 0.25, so its near edge starts at 1.13 -
// 0.25 = 0.88, clear of the dragon.
constexpr Vec2 kDragonMuzzle{1.13f, 1.8f};
constexpr Vec2 kDragonSight{1, 0.5f};

// A bullet stops on people, props, walls and zombies; a gate sends it on.
bool StopsShots(int layer) {
    return layer == rescue_layer::kPeople || layer == rescue_layer::kProp || layer == rescue_layer::kWall ||
           layer == rescue_layer::kZombie;
}

// As a kinematic trigger the shot is not halted by solid bodies, so its owner must end the flight
// in OnBulletTouchSmt. The caller sets that callback on the ColliControl added here.
Body& AddShot(Node& muzzle, std::string name, float radius, std::string_view look) {
    Node& node = muzzle.AddChild(std::move(name));
    auto& body = node.Add<Body>(Body::Kind::Kinematic);
    body.isBullet = true;
    auto& solid = node.Add<CircleCollider>(radius);
    solid.isTrigger = true;
    solid.tag = std::string(tag::kTrap);
    rescue_layer::Place(solid, rescue_layer::kZone);
    node.Add<ColliControl>();
    figure_look::AddShotLook(node, look, radius);
    node.SetActive(false);
    return body;
}

// In flight the shot hangs under the shooter's parent, so a shooter that moves or turns does not
// drag it along. The world position is read before the change of parent and set again after it,
// which keeps the start at the muzzle.
void Fire(Body& shot, Node& shooter, float speed, bool facesRight) {
    Node& node = shot.node();
    const Vec2 at = node.WorldPosition();
    node.SetParent(*shooter.Parent());
    node.SetWorldPosition(at);
    node.SetActive(true);
    shot.velocity = {(facesRight ? 1.0f : -1.0f) * speed, 0};
}

// Runs after a hit and also just before a shot is fired again, so a shot still in flight is pulled
// back and reused. A bullet of a steady three-shot burst therefore flies at most about 1.5 s, or
// 15 units at speed 10.
void Rest(Body& shot, Node& muzzle) {
    shot.velocity = {};
    Node& node = shot.node();
    node.SetParent(muzzle);
    node.SetLocalPosition({});
    node.SetActive(false);
}

// A shot stops on a figure's solid body, which can hide it before the figure's wider zone hears of it in the same
// step; so the stop itself hands the figure the shot, and what reaches a figure hurts it whatever the contacts' order.
void Strike(const Collider& stopper, Body& shot) {
    // A wall has no person and merely stops the shot. On a figure only its main collider counts,
    // so a hit on another of its colliders passes nothing on.
    HeroRescuePerson* person = stopper.node().Get<HeroRescuePerson>();
    Collider* shotZone = shot.node().Get<CircleCollider>();
    if (person && shotZone && person->colli.Get() == &stopper) person->OnBodyTouch(*shotZone);
}

// Whether the collider is part of the shooter itself.
bool IsOwn(const Collider& other, const Node& shooter) { return other.node().IsWithin(shooter); }

}  // namespace

HeroRescueAnimalZombie::HeroRescueAnimalZombie() : HeroRescueWalker(kAnimal, {tag::kPlayer, tag::kBeauty}) {}

HeroRescueAnimalZombie& HeroRescueAnimalZombie::Build(Node& node, bool facesLeft) {
    auto& zombie = node.Add<HeroRescueAnimalZombie>();
    zombie.BuildEnemy(facesLeft);
    return zombie;
}

// The kZombie tag belongs to the animal kind, so this one bites animals as well as people, while
// animals do not bite it back.
HeroRescueMelleZombie::HeroRescueMelleZombie() : HeroRescueWalker(kMelle, {tag::kPlayer, tag::kBeauty, tag::kZombie}) {}

HeroRescueMelleZombie& HeroRescueMelleZombie::Build(Node& node, bool facesLeft) {
    auto& zombie = node.Add<HeroRescueMelleZombie>();
    zombie.BuildEnemy(facesLeft);
    return zombie;
}

// Ranged

HeroRescueRangeZombie::HeroRescueRangeZombie() : HeroRescueEnermy(kRange) {}

HeroRescueRangeZombie& HeroRescueRangeZombie::Build(Node& node, bool facesLeft, int bulletCount) {
    auto& zombie = node.Add<HeroRescueRangeZombie>();
    zombie.bulletTrans = &node.AddChild("bulletTrans");
    // isBulletTeleporting has kMaxBullets slots indexed by bullet, so the count must stay within
    // them: 0 becomes 1 and 5 becomes 3.
    const int count = std::clamp(bulletCount, 1, kMaxBullets);
    for (int i = 0; i < count; ++i) {
        Body& bullet = AddShot(*zombie.bulletTrans, "bullet " + std::to_string(i), 0.12f, "bullet");
        // A fired bullet is no longer a child of the zombie and may outlast it, so the callback is
        // tied to the zombie's life. The index is captured by value to find the bullet's own slots
        // later.
        bullet.node().Get<ColliControl>()->onTriggerEnter =
            WhileAlive(&zombie, [&zombie, i](Collider& other) { zombie.OnBulletTouchSmt(other, i); });
        zombie.bullets.emplace_back(&bullet);
    }
    // Must come after bulletTrans is set: it ends in ChangeDir, whose OnTurned places the muzzle
    // and skips a missing one.
    zombie.BuildEnemy(facesLeft);
    return zombie;
}

void HeroRescueRangeZombie::OnTurned(bool isLeft) {
    if (bulletTrans) bulletTrans->SetLocalPosition({isLeft ? -kRangeMuzzle.x : kRangeMuzzle.x, kRangeMuzzle.y});
}

// Called on a sighting and at the end of each burst. Losing the target does not cut a burst short;
// it only keeps this check from starting the next.
void HeroRescueRangeZombie::AtkCharacter() {
    if (!isTrackPlayer || isAtking) return;
    Start(BurstIE());
}

Task HeroRescueRangeZombie::BurstIE() {
    co_await RealSeconds(kAimPause);
    if (!isAlive) co_return;
    isAtking = true;
    PlayAnim(AnimType::Att);
    // Read once, so the whole burst flies one way even if the zombie turns between two bullets.
    const bool facesRight = FacesRight();
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        co_await RealSeconds(kBulletGap);
        // A dead gunner fires no more of its burst.
        if (!isAlive) co_return;
        if (Body* bullet = bullets[i].Get()) {
            Rest(*bullet, *bulletTrans);
            Fire(*bullet, node(), kBulletSpeed, facesRight);
        }
    }
    isAtking = false;
    AtkCharacter();
}

// Unlike the base's handler, it leaves isAtking alone. BurstIE holds that flag until its last
// bullet is out, and the animation may end sooner.
void HeroRescueRangeZombie::OnCompleteEvent(std::string_view animation) {
    if (isAlive && animation == "att") PlayAnim(AnimType::Idle);
}

void HeroRescueRangeZombie::OnBulletTouchSmt(Collider& other, int bulletOrder) {
    Body* bullet = bullets[static_cast<std::size_t>(bulletOrder)].Get();
    if (!bullet || IsOwn(other, node())) return;
    bool& isTeleporting = isBulletTeleporting[static_cast<std::size_t>(bulletOrder)];
    // Only solid colliders stop a bullet, so it passes through trigger zones. The return keeps a
    // stopped bullet from also entering a gate.
    if (!other.isTrigger && StopsShots(other.layer)) {
        Strike(other, *bullet);
        return Rest(*bullet, *bulletTrans);
    }
    if (other.tag == tag::kTeleport && !isTeleporting) {
        // Until GoIn calls back, a further gate touch starts no second trip. The velocity is
        // zeroed for the trip and given back by the callback.
        isTeleporting = true;
        lastBulletV = bullet->velocity;
        bullet->velocity = {};
        TeleportController::GoIn(bullet->node(), other.node().Name() == "1", WhileAlive(this, [this, bulletOrder] {
                                     const auto i = static_cast<std::size_t>(bulletOrder);
                                     isBulletTeleporting[i] = false;
                                     if (Body* shot = bullets[i].Get()) shot->velocity = lastBulletV;
                                 }));
    }
}

// Dragon

HeroRescueDragonZombie::HeroRescueDragonZombie() : HeroRescueEnermy(kDragon) {}

HeroRescueDragonZombie& HeroRescueDragonZombie::Build(Node& node, bool facesLeft) {
    auto& dragon = node.Add<HeroRescueDragonZombie>();
    dragon.bulletTrans = &node.AddChild("bulletTrans");
    Body& fireball = AddShot(*dragon.bulletTrans, "fireball", 0.25f, "fireball");
    fireball.node().Get<ColliControl>()->onTriggerEnter =
        WhileAlive(&dragon, [&dragon](Collider& other) { dragon.OnBulletTouchSmt(other); });
    dragon.bullets = &fireball;
    dragon.BuildEnemy(facesLeft);
    return dragon;
}

// Moves the sight start as well as the muzzle. Facing left, the line runs from x = -1 to the end
// point at -8, so it starts beyond the dragon's half width of 0.8.
void HeroRescueDragonZombie::OnTurned(bool isLeft) {
    const float side = isLeft ? -1.0f : 1.0f;
    centerPoint->SetLocalPosition({side * kDragonSight.x, kDragonSight.y});
    if (bulletTrans) bulletTrans->SetLocalPosition({side * kDragonMuzzle.x, kDragonMuzzle.y});
}

void HeroRescueDragonZombie::AtkCharacter() {
    if (!isTrackPlayer || isAtking) return;
    Start(FireIE());
}

Task HeroRescueDragonZombie::FireIE() {
    co_await RealSeconds(kAimPause);
    // The dragon may die or the fireball vanish during a wait, so both are tested again after each
    // one. Without a fireball the task ends here and no further attack follows from it.
    if (!isAlive || !bullets) co_return;
    isAtking = true;
    PlayAnim(AnimType::Att);
    Rest(*bullets, *bulletTrans);
    co_await RealSeconds(kFireballDelay);
    if (!isAlive) co_return;
    // The facing is read after the wait, so a dragon that turned while about to spit fires the new
    // way.
    if (bullets) Fire(*bullets, node(), kFireballSpeed, FacesRight());
    isAtking = false;
    AtkCharacter();
}

void HeroRescueDragonZombie::OnBulletTouchSmt(Collider& other) {
    if (!bullets || IsOwn(other, node())) return;
    if (!other.isTrigger && StopsShots(other.layer)) {
        Strike(other, *bullets);
        return Rest(*bullets, *bulletTrans);
    }
    if (other.tag == tag::kTeleport && !isBulletTeleporting) {
        isBulletTeleporting = true;
        lastBulletV = bullets->velocity;
        bullets->velocity = {};
        TeleportController::GoIn(bullets->node(), other.node().Name() == "1", WhileAlive(this, [this] {
                                     isBulletTeleporting = false;
                                     if (bullets) bullets->velocity = lastBulletV;
                                 }));
    }
}

}  // namespace wk
