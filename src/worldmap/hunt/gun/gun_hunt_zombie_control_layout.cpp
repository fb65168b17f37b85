#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "foundation/physics/colli_control.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "ui/kit/basics.hpp"
#include "ui/kit/layers.hpp"
#include "worldmap/hunt/gun/gun_hunt_zombie_control.hpp"
#include "worldmap/hunt/zombies/hunted_zombie_control.hpp"

namespace wk {
namespace {

// Above the scores, so that nothing else takes a touch while the scope is up; below the panels.
constexpr int kLockOrder = 2;
constexpr float kPointRadius = 0.04f;
constexpr float kGunX = 300;
constexpr float kScopeSide = 1242;
constexpr float kShadeReach = 2400;
constexpr Vec2 kBulletSize{44, 112};
constexpr float kBulletGap = 14;
constexpr int kBulletIcons = 5;
constexpr Color kScopeShade = Color::Hex(0x1A120C);

Node& ShotPoint(Node& parent, std::string name) {
    Node& point = parent.AddChild(std::move(name));
    auto& zone = point.Add<CircleCollider>(kPointRadius);
    zone.isTrigger = true;
    zone.layer = HuntedZombieControl::kShotLayer;
    zone.meetsLayers = Collider::LayerBit(HuntedZombieControl::kZoneLayer);
    point.Add<ColliControl>();
    return point;
}

}  // namespace

void GunHuntZombieControl::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "gunCanvas", Layer::SceneInterface);

    // The window of the watchtower; it also keeps fingers off the yard, whose camera only the scope moves.
    doorFrame = kit::Picture(canvas, "doorFrame", at::Fill(), "Hunt/door_frame");
    doorFrame->raycastTarget = true;

    // To the right, leaving the middle of the sandbags to the aim button.
    gun = kit::Picture(canvas, "gun", at::Bottom(kGunX, kGunRestY, 760, 620).Pivot(0.5f, 0), "Hunt/rifle").node();

    bulletTrans = canvas.AddChild("bulletTrans", at::BottomLeft(60, 96, 0, kBulletSize.y).Pivot(0, 0));
    for (int i = 0; i < kBulletIcons; ++i) {
        const float x = ToFloat(i) * (kBulletSize.x + kBulletGap);
        kit::Picture(*bulletTrans, "bullet", at::Left(x, 0, kBulletSize.x, kBulletSize.y).Pivot(0, 0.5f),
                     "Hunt/bullet");
    }
    chargeBulletObj = canvas.AddChild("chargeBulletObj", at::BottomLeft(60, 230, 290, 44).Pivot(0, 0));
    kit::Picture(*chargeBulletObj, "bar", at::Fill(), "Hunt/reload_bar");
    chargeBulletImage = kit::Picture(*chargeBulletObj, "chargeBulletImage", at::Fill(8), "Hunt/reload_fill");
    chargeBulletImage->fill = Fill::FromLeft;
    kit::Words(*chargeBulletObj, "reloading", at::Top(0, 36, 290, 50), kit::Outlined(36), {"hunt", "reloading"});

    // In the middle, since the view follows the finger at a fixed rate: from here a thumb reaches either end of the
    // yard.
    Image& aim = kit::Picture(canvas, "turnOnFocusBtn", at::Bottom(0, 330, 300, 300), "Hunt/aim_button");
    aim.raycastTarget = true;
    turnOnFocusBtn = aim.node();
    kit::Words(*turnOnFocusBtn, "hint", at::Bottom(0, -36, 340, 56), kit::Outlined(38), {"hunt", "hold to aim"});

    focusCenterPoint =
        kit::Picture(canvas, "focusCenterPoint", at::Centre(0, 0, kScopeSide, kScopeSide), "Hunt/scope").node();
    kit::Solid(*focusCenterPoint, "shadeTop", at::Top(0, kShadeReach / 2, kScopeSide, kShadeReach), kScopeShade);
    kit::Solid(*focusCenterPoint, "shadeBottom", at::Bottom(0, -kShadeReach / 2, kScopeSide, kShadeReach), kScopeShade);

    centerPoint = kit::Picture(canvas, "centerPoint", at::Centre(0, 0, 150, 150), "Hunt/crosshair").node();

    Text& banner =
        *kit::Words(canvas, "headshotText", at::Centre(0, 420, 1000, 150), kit::Outlined(110), {"hunt", "head shot"})
             .node()
             .Get<Text>();
    banner.color = Color::Hex(0xFFC42E);
    headshotText = banner;

    Node& lock = kit::ScreenCanvas(node(), "lockCanvas", Layer::SceneInterface, kLockOrder);
    Image& cover = kit::Solid(lock, "lockInputPanel", at::Fill(), Color::Hex(0x000000, 0));
    cover.raycastTarget = true;
    lockInputPanel = cover.node();

    gunPointColli = ShotPoint(node(), "gunPointColli");
    checkPointColli = ShotPoint(node(), "checkPointColli");
    smokeExplosionTrans = node().AddChild("smokeExplosionTrans");
}

}  // namespace wk
