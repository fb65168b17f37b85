/*
 * Builds the gun's node tree and fills the references that the gun's tasks later move, show and
 * hide. Everything visible hangs under defensePanel, so switching that one node shows or hides the
 * whole gun.
 */
#include "battle/soldiers/army_objects.hpp"
#include "battle/weapons/gun_defense_control.hpp"
#include "battle/weapons/weapon.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

// The gun sits low in the middle of the screen, behind a door that slides off to the right.
void GunDefenseControl::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "GunDefenseCanvas", Layer::SceneInterface, -1);
    defensePanel = &canvas.AddChild("defensePanel", at::Fill());
    Node& pit = defensePanel->AddChild("pit", at::Bottom(0, 180, 520, 340));
    kit::Picture(pit, "well", at::Fill(), "Battle/Gun/pit");
    // The start height of -100 equals kGunDownY, the height from which RiseIE lifts the gun and to
    // which SinkIE lowers it.
    gun = &pit.AddChild("gun", at::Bottom(0, -100, 380, 340).Pivot(0.5f, 0));
    gunBarrel = &kit::Picture(*gun, "gunBarrel", at::Top(0, -70, 110, 190), "Battle/Gun/barrel/0");
    kit::Picture(*gun, "mount", at::Bottom(0, 105, 340, 210), "Battle/Gun/mount");
    gunMagazine = &kit::Picture(*gun, "gunMagazine", at::Bottom(-120, 90, 90, 104), "Battle/Gun/magazine/0");
    bulletEffect = &kit::Picture(*gun, "bulletEffect", at::Bottom(130, 150, 140, 140), "Battle/Gun/shells/0");
    gunExplore = &kit::Picture(*gun, "gunExplore", at::Top(0, 40, 220, 220), "Battle/Gun/blast/0");
    // A child of the gun, so the muzzle follows its rise and recoil, and each shot starts from
    // where it is at that moment.
    Node& muzzle = gun->AddChild("bulletPos", at::Top(0, 20));
    bulletPos = &muzzle;
    door = &pit.AddChild("door", at::Fill());
    kit::Picture(*door, "doorPicture", at::Fill(), "Battle/Gun/door");
    cover = &kit::Picture(pit, "cover", at::Fill(), "Battle/Gun/cover");
    crosshair = &defensePanel->AddChild("crosshair", at::Centre(0, 380, 240, 240));
    kit::Picture(*crosshair, "sight", at::Fill(), "Battle/Gun/crosshair");
    // Sits outside defensePanel, so hiding the panel does not switch the weapon off.
    weapon = &node().AddChild("gunWeapon").Add<Weapon3>();
    weapon->bulletTemplate = [](Node& pool) -> BulletControl& { return MakeGunBullet(pool); };
}

}  // namespace wk
