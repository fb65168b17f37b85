/*
 * Plays the pieces once they are built: touches and taps come in through trigger and click
 * handlers, and the controllers answer by switching nodes on or off, turning them or making new
 * ones. Most changes are one-way and guarded by a flag, since several colliders can report the
 * same meeting. Chance is seeded from a piece's position when it starts, so the piece must stand
 * in its place by then. The parts used here are wired in by the builders.
 */
#include "rescue/pieces/pieces.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/template.hpp"
#include "engine/physics/physics.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"
#include "rescue/pieces/map_calls.hpp"
#include "rescue/pieces/teleport_controller.hpp"

namespace wk {
namespace {

constexpr float kSpawnSpread = 0.3f;
constexpr float kSawArmAngle = 70;
constexpr Color kBurnt{0.16f, 0.12f, 0.1f, 1};

// To a world angle, whatever its parents' turns.
void TurnTo(Node& node, float worldDegrees) {
    // The parent's own world turn is taken off: under a parent turned by 30, a target of 70 gives
    // a local 40.
    const Vec2 axis = node.Parent() ? node.Parent()->LocalToWorld().xAxis : Vec2{1, 0};
    node.rotation = worldDegrees - Degrees(std::atan2(axis.y, axis.x));
}

// A piece's own chance, from where it starts, so that a map plays the same whatever was drawn before it.
Rng RngAt(Vec2 at) {
    // Hundredths of a unit, passed through a signed 32-bit value so that negatives wrap cleanly
    // and y can't spill into the half that holds x. Pieces less than a hundredth apart may share a
    // sequence.
    const auto x = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(at.x * 100)));
    const auto y = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(at.y * 100)));
    return Rng((std::uint64_t{x} << 32) | y);
}

// Zombies are not counted here, so gas spares them; the saw asks for them separately.
bool IsPerson(std::string_view tag) {
    return tag == rescue_tag::kPlayer || tag == rescue_tag::kBeauty || tag == rescue_tag::kEnemies;
}

}  // namespace

void GeneratorUnit::OnStart() {
    rng = RngAt(node().WorldPosition());
    if (icon) icon->color = iconColor[static_cast<int>(type)];
}

void GeneratorUnit::OnTriggerEnter(Collider& other) {
    // Its own kind is let through untouched, otherwise an element that fell back in would be
    // swapped for another like it.
    const bool isForeign = (other.tag == Unit::LavaTag && type != GenerateType::lava) ||
                           (other.tag == Unit::WaterTag && type != GenerateType::water) ||
                           (other.tag == Unit::GemTag && type != GenerateType::gem);
    if (!isForeign) return;
    // From the touched zone up through mainUnit to the element's root.
    Node* element = other.node().Parent() ? other.node().Parent()->Parent() : nullptr;
    // An element already switched off has been swallowed, and a second report of it must not yield
    // another.
    if (!element || !element->IsActive()) return;
    element->SetActive(false);
    GenerateUnit();
}

void GeneratorUnit::GenerateUnit() {
    const Template* prefab = Template::Find(generatePrefabs[static_cast<int>(type)]);
    if (!prefab || !spawnTrans) return;
    Node& made = prefab->Instantiate(*spawnTrans);
    // A little sideways chance, up to 0.3 either way, keeps elements from appearing exactly on top
    // of one another.
    made.SetLocalPosition({rng.Range(-kSpawnSpread, kSpawnSpread), 0});
}

void GasController::OnCreate() {
    Physics::OnStep().Add(this, [this] { OnStep(); });
}

void GasController::OnStart() {
    rng = RngAt(node().WorldPosition());
    currentAngle = rng.Range(0, 360);
}

// A flight is made of legs of kLegSeconds. Between them the velocity is left alone, so a bounce
// off a wall lasts until the next leg begins.
void GasController::OnStep() {
    if (!IsRunning()) return;
    flyTime -= Physics::kStepSeconds;
    if (flyTime > 0) return;
    const float radians = Radians(node().rotation);
    // Rotation 0 flies up and 90 flies left. The velocity is taken before the new angle is drawn,
    // so the angle set below is the one flown on the following leg.
    rig->velocity = Vec2{-std::sin(radians), std::cos(radians)} * moveSpeed;
    currentAngle = rng.Range(currentAngle - 90, currentAngle + 90);
    node().rotation = static_cast<float>(currentAngle);
    flyTime = kLegSeconds;
}

void GasController::OnTriggerEnter(Collider& other) {
    if (IsPerson(other.tag)) pieces::HitPersonOf(other);
}

void FallingStoneController::OnTriggerEnter(Collider& other) {
    // While a stone is being sent through, touching the other gate must not send it back.
    if (other.tag == Unit::TeleportTag && !isTeleporting) OnTouchTeleport(other.node().Name() == "1");
}

void FallingStoneController::OnTouchTeleport(bool is1) { SendThroughGates(node(), is1, isTeleporting, lastBulletV); }

void SwitchBrick::OnStart() {
    lockObj->onTriggerEnter = [this](Collider& colli) { OnSmtTouchLockObj(colli); };
}

void SwitchBrick::OnSmtTouchLockObj(Collider& colli) {
    // The first touch of lava or water settles it; later drops find isUnlock set and neither
    // repeat the sound nor touch the brick.
    if (isUnlock || (colli.tag != Unit::LavaTag && colli.tag != Unit::WaterTag)) return;
    isUnlock = true;
    brickObj->SetActive(false);
    PlaySound("rescue_switch");
}

void RopeController::OnStart() {
    // Each strand gets the same handler, so one tap anywhere removes the whole rope.
    for (const Ref<Click2dItem>& rope : ropes) rope->OnClick.Add(this, [this] { OnTouchRope(); });
}

void RopeController::OnTouchRope() {
    PlaySound("rescue_rope");
    node().SetActive(false);
}

void SawTrapController::OnTriggerEnter(Collider& other) {
    if (!isOpen_ && (IsPerson(other.tag) || other.tag == rescue_tag::kZombie)) Operate();
}

void SawTrapController::Operate() {
    // Set first, so the trap springs once however many people touch it.
    isOpen_ = true;
    PlaySound("rescue_saw");
    // World angles, so a saw that tipped over while falling still opens evenly to both sides of
    // upright.
    TurnTo(*obj1, -kSawArmAngle);
    TurnTo(*obj2, kSawArmAngle);
    for (const auto& component : node().Components())
        if (auto* box = dynamic_cast<BoxCollider*>(component.get())) box->SetEnabled(false);
    // A saw that sprang as it fell stays where it sprang, rather than sinking on at its falling speed.
    if (Body* body = node().Get<Body>()) {
        body->kind = Body::Kind::Kinematic;
        body->velocity = {};
        body->angularVelocity = 0;
    }
}

void ChestController::OnTriggerEnter(Collider& other) {
    if (other.tag == Unit::LavaTag) SetBurnt();
}

void ChestController::SetBurnt() {
    // The sound plays once, but OnChestLose runs at each touch of lava, so its listeners must bear
    // being called again.
    if (!isBurnt_) PlaySound("rescue_burn");
    isBurnt_ = true;
    for (SpriteRenderer* look : node().GetAllInChildren<SpriteRenderer>()) look->color = kBurnt;
    OnChestLose();
}

void ChestController::OnDestroy() { OnChestLose.Clear(); }

void BoomController::OnCreate() {
    boom->onTriggerEnter = [this](Collider& colli) { OnBoomTouchWall(colli); };
}

void BoomController::OnBoomTouchWall(Collider& colli) {
    // The collider's layer is tested as a bit of the mask, so tags play no part in what sets the
    // bomb off.
    if (!hasExploded_ && (kSetOffLayers & Collider::LayerBit(colli.layer)) != 0) Explosive();
}

void BoomController::Explosive() {
    hasExploded_ = true;
    PlaySound("rescue_boom");
    // The place is read and the blast moved there before it is switched on, so its deadly zone
    // doesn't start where the bomb first stood.
    const Vec2 at = boom->node().WorldPosition();
    boom->node().SetActive(false);
    Node& blast = explosiveEff->node();
    blast.SetWorldPosition(at - Vec2{0, kBlastDrop});
    blast.SetActive(true);
    Master::PlayAnimationFPS(*explosiveEff, boomSprites, kFps, false, *this,
                             {.onRun = WhileAlive(this, [this](int frame) {
                                  if (frame == kLastFrame) explosiveEff->SetActive(false);
                              })});
}

}  // namespace wk
