/*
 * Turns two tables of arms into ready units. BuildSolider and BuildHeavyTank pick a row by kind
 * and pass it to BuildUnit, which makes the body, its weapon and its muzzles and wires them into
 * the unit's fields. The weapon keeps a copy of the row and hands it to MakeBullet when its pool
 * needs a bullet. Slot positions are worked out apart from this, from the spacing constants.
 */
#include "battle/soldiers/army_objects.hpp"

#include <array>
#include <memory>
#include <span>

#include "battle/soldiers/solider_battle_field_control.hpp"
#include "battle/tanks/heavy_tank_battle_field_control.hpp"
#include "battle/weapons/bullet_control.hpp"
#include "battle/weapons/weapon.hpp"
#include "battle/zombies/zombie_battle_field_control.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/picking.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/kit/layers.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {
namespace {

// Chooses the bullet class in MakeBullet, and with it which effect and blast objects hang under
// the bullet.
enum class Hit { Single, Rocket, OnTarget, Area };

// How a kind shoots. Damage frames stay early: at triple speed a late one may never be shown. A tank's second
// frame is its shot.
struct Arms {
    WeaponType flight = WeaponType::Weapon1;
    Hit hit = Hit::Single;
    int idBullet = 0;
    int idBlast = 0;  // the explosion or effect
    float range = 0;  // of a blast
    // Frames count from 0, so {1} is the second one, and {0, 2} gives two damage frames in one
    // attack.
    std::vector<int> frameDamage = {1};
};

// The row number is the soldier's kind, so the order matters. Fields left out keep the defaults of
// Arms: the first two rows shoot bullet 0 on frame 1.
const std::array<Arms, 9> kSoldierArms{{
    {},                                                    // carbine
    {},                                                    // rifle
    {.idBullet = 1},                                       // shotgun
    {.idBullet = 1, .frameDamage = {0, 2}},                // machine gun
    {WeaponType::Weapon2, Hit::Rocket, 2, 0, 1.2f, {2}},   // grenade launcher
    {.idBullet = 3},                                       // sniper rifle
    {WeaponType::Weapon1, Hit::Rocket, 4, 1, 1.4f, {2}},   // bazooka
    {WeaponType::Weapon1, Hit::OnTarget, 5, 2, 0, {1}},    // plasma carbine
    {WeaponType::Weapon1, Hit::Area, 5, 3, 1.6f, {0, 2}},  // minigun of plasma
}};

// By tank kind in the same way. The numbers after Hit are the bullet, the blast and the blast's
// range, then come the damage frames.
const std::array<Arms, 9> kTankArms{{
    {.idBullet = 1, .frameDamage = {1}},
    {WeaponType::Weapon2, Hit::Rocket, 2, 0, 1.4f, {1}},
    {.idBullet = 0, .frameDamage = {1}},
    {.idBullet = 3, .frameDamage = {1}},
    {WeaponType::Weapon1, Hit::OnTarget, 3, 2, 0, {1}},
    {WeaponType::Weapon2, Hit::Rocket, 4, 1, 1.6f, {1}},
    {WeaponType::Weapon2, Hit::Rocket, 2, 2, 1.8f, {1}},
    {WeaponType::Weapon1, Hit::Area, 5, 3, 1.8f, {1}},
    {WeaponType::Weapon1, Hit::Rocket, 4, 1, 2, {1}},
}};

// Below the wall: the tanks in a line right behind it, the soldiers in three rows of four behind them, clear of the
// side panels.
constexpr int kSlotsPerRow = 4;
constexpr float kSlotSpacing = 1.6f;
constexpr float kFrontRow = -3.1f;
constexpr float kRowSpacing = 1.1f;
constexpr float kTankRow = -1.0f;
constexpr float kTankSpacing = 2.3f;
constexpr float kCraterSeconds = 1.2f;
// The barrel's end in each direction of the sheets, from the feet: the soldier raises his arms, the tank turns its
// turret through 22, 45, 67 and 90 degrees.
constexpr std::array<Vec2, 3> kSoldierMuzzles{{{0.5f, 1.45f}, {0.66f, 1.12f}, {0.72f, 0.82f}}};
constexpr std::array<Vec2, 5> kTankMuzzles{{{0, 3}, {0.66f, 2.84f}, {1.24f, 2.46f}, {1.62f, 1.9f}, {1.76f, 1.2f}}};

Weapon& AddWeapon(Node& body, WeaponType flight) {
    Node& node = body.AddChild("weapon");
    switch (flight) {
        case WeaponType::Weapon2: return node.Add<Weapon2>();
        case WeaponType::Weapon3: return node.Add<Weapon3>();
        case WeaponType::Weapon1: break;
    }
    return node.Add<Weapon1>();
}

SpriteRenderer& AddPicture(Node& parent, std::string name, Sorting sorting = OnLayer(Layer::WorldOverlay)) {
    Node& node = parent.AddChild(std::move(name));
    return node.Add<SpriteRenderer>(Sprite{}, sorting);
}

CircleCollider& AddBlast(Node& parent, float radius) {
    auto& blast = parent.Add<CircleCollider>(radius);
    blast.isTrigger = true;
    blast.layer = BulletControl::kBlastLayer;
    blast.meetsLayers = Collider::LayerBit(ZombieBattleFieldControl::kBodyLayer);
    // The blast starts switched off, so a bullet in flight touches nothing with it until it is
    // enabled.
    blast.SetEnabled(false);
    return blast;
}

BulletControl& MakeBullet(Node& parent, const Arms& arms) {
    // Pools grow in the middle of a battle: the bullet's creation hook must find its blast already made.
    BuildScope scope;
    Node& node = parent.AddChild("bullet");
    BulletControl* bullet = nullptr;
    switch (arms.hit) {
        case Hit::Single: bullet = &node.Add<BulletControl1>(); break;
        case Hit::Rocket: {
            auto& rocket = node.Add<BulletControl2>();
            rocket.idExplosive = arms.idBlast;
            rocket.rangeDamage = arms.range;
            rocket.timeFadeHole = kCraterSeconds;
            // The picture and the blast share one node, so the area that hurts stays where the
            // explosion is drawn, while the crater has its own node on the ground layer.
            Node& blast = node.AddChild("explosion");
            rocket.explosiveSpriteRend = &blast.Add<SpriteRenderer>(Sprite{}, OnLayer(Layer::World));
            rocket.blast = &AddBlast(blast, arms.range);
            rocket.holeSpriteRend = &AddPicture(node, "crater", OnLayer(Layer::Ground, 1));
            bullet = &rocket;
            break;
        }
        case Hit::OnTarget: {
            auto& effect = node.Add<BulletControl3>();
            effect.idEffect = arms.idBlast;
            effect.frameDamage = 1;
            effect.effectSpriteRend = &AddPicture(node, "effect");
            bullet = &effect;
            break;
        }
        case Hit::Area: {
            auto& area = node.Add<BulletControl4>();
            area.idEffect = arms.idBlast;
            area.rangeDamage = arms.range;
            Node& effect = node.AddChild("effect");
            area.effectSpriteRend = &effect.Add<SpriteRenderer>(Sprite{}, OnLayer(Layer::WorldOverlay));
            area.blast = &AddBlast(effect, arms.range);
            bullet = &area;
            break;
        }
    }
    bullet->idBullet = arms.idBullet;
    return *bullet;
}

template <class Unit>
Unit& BuildUnit(Node& parent, std::string name, const Arms& arms, std::span<const Vec2> muzzleAt, Rect hitBox) {
    // Holds back the creation hooks until the fields are wired: the unit's OnCreate hides
    // summonEffect and looks for a Click2dItem on body, and would find both null otherwise.
    BuildScope scope;
    Node& root = parent.AddChild(std::move(name));
    Node& bodyNode = root.AddChild("body");
    auto& body = bodyNode.Add<SpriteRenderer>();
    bodyNode.Add<HitArea>(hitBox);
    bodyNode.Add<Click2dItem>();
    auto& summon = AddPicture(bodyNode, "summon");
    Node& muzzles = bodyNode.AddChild("bullet pos");
    Weapon& weapon = AddWeapon(bodyNode, arms.flight);
    // The row is captured by value, because the pool may ask for bullets long after this call has
    // returned.
    weapon.bulletTemplate = [arms](Node& pool) -> BulletControl& { return MakeBullet(pool, arms); };

    auto& unit = root.Add<Unit>();
    unit.body = &body;
    unit.summonEffect = &summon;
    unit.weaponManager = &weapon;
    unit.frameDamage = arms.frameDamage;
    // Muzzles are added in direction order, as Fire uses the direction as the index into
    // bulletPos.
    for (int d = 0; d < static_cast<int>(std::ssize(muzzleAt)); ++d) {
        Node& muzzle = muzzles.AddChild("bullet pos " + std::to_string(d + 1));
        muzzle.SetLocalPosition(muzzleAt[static_cast<std::size_t>(d)]);
        unit.bulletPos.push_back(&muzzle);
    }
    return unit;
}

}  // namespace

BulletControl& MakeGunBullet(Node& parent) {
    // A rocket with bullet 4, blast 1 and range 1.8. MakeBullet does not read the flight or the
    // damage frames, so the empty list changes nothing.
    return MakeBullet(parent, {WeaponType::Weapon3, Hit::Rocket, 4, 1, 1.8f, {}});
}

Vec2 SoldierSlotPosition(int slot) {
    // Columns are centred on 0: slots 0 to 3 stand at x -2.4, -0.8, 0.8 and 2.4. Slot 5 is column
    // 1 of the second row, so it stands at (-0.8, -4.2).
    const float column = ToFloat(slot % kSlotsPerRow) - ToFloat(kSlotsPerRow - 1) / 2;
    return {column * kSlotSpacing, kFrontRow - ToFloat(slot / kSlotsPerRow) * kRowSpacing};
}

// Slot 2 is the middle one at x 0, and slot 0 stands at x -4.6.
Vec2 TankSlotPosition(int slot) { return {(ToFloat(slot) - 2) * kTankSpacing, kTankRow}; }

SoliderBattleFieldControl& BuildSolider(Node& parent, int kind) {
    // The kind indexes the table directly, so it must be from 0 to 8.
    return BuildUnit<SoliderBattleFieldControl>(parent, "solider" + std::to_string(kind), kSoldierArms[kind],
                                                kSoldierMuzzles, Rect{{-0.45f, 0}, {0.45f, 1.5f}});
}

HeavyTankBattleFieldControl& BuildHeavyTank(Node& parent, int kind) {
    auto& tank = BuildUnit<HeavyTankBattleFieldControl>(parent, "heavyTank" + std::to_string(kind), kTankArms[kind],
                                                        kTankMuzzles, Rect{{-1.3f, -0.3f}, {1.3f, 2.5f}});
    // Hangs on the body's node above the top of the hit box, 3.2 against 2.5, and stays hidden
    // until it is switched on.
    Node& ava = tank.body->node().AddChild("ava");
    ava.SetLocalPosition({0, 3.2f});
    tank.ava = &ava.Add<SpriteRenderer>(Sprite{}, OnLayer(Layer::WorldOverlay));
    ava.SetActive(false);
    return tank;
}

}  // namespace wk
