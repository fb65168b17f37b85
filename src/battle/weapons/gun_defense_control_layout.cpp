#include "battle/soldiers/army_objects.hpp"
#include "battle/weapons/gun_defense_control.hpp"
#include "battle/weapons/weapon.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

// The gun sits low in the middle of the screen, behind a door that slides off to the right.
void GunDefenseControl::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "GunDefenseCanvas", Layer::SceneInterface, -1);
    defensePanel = &canvas.AddChild("defensePanel", at::Fill());
    Node& pit = defensePanel->AddChild("pit", at::Bottom(0, 300, 600, 420));
    kit::Picture(pit, "well", at::Fill(), "Battle/Gun/pit");
    gun = &pit.AddChild("gun", at::Bottom(0, -100, 420, 420));
    gunBarrel = &kit::Picture(*gun, "gunBarrel", at::Top(0, 60, 120, 300), "Battle/Gun/barrel/0");
    kit::Picture(*gun, "mount", at::Bottom(0, 0, 420, 260), "Battle/Gun/mount");
    gunMagazine = &kit::Picture(*gun, "gunMagazine", at::Centre(-130, -20, 140, 160), "Battle/Gun/magazine/0");
    bulletEffect = &kit::Picture(*gun, "bulletEffect", at::Centre(150, 0, 160, 160), "Battle/Gun/shells/0");
    gunExplore = &kit::Picture(*gun, "gunExplore", at::Top(0, 220, 260, 260), "Battle/Gun/blast/0");
    Node& muzzle = gun->AddChild("bulletPos", at::Top(0, 120));
    bulletPos = &muzzle;
    door = &pit.AddChild("door", at::Fill());
    kit::Picture(*door, "doorPicture", at::Fill(), "Battle/Gun/door");
    cover = &kit::Picture(pit, "cover", at::Fill(), "Battle/Gun/cover");
    crosshair = &defensePanel->AddChild("crosshair", at::Centre(0, 380, 240, 240));
    kit::Picture(*crosshair, "sight", at::Fill(), "Battle/Gun/crosshair");
    weapon = &node().AddChild("gunWeapon").Add<Weapon3>();
    weapon->bulletTemplate = [](Node& pool) -> BulletControl& { return MakeGunBullet(pool); };
}

}  // namespace wk
