/*
 * Builds the node tree that the tasks of HelicopterStory animate. Siblings go from back to front:
 * crosshair and bullets, then the cabin, the gun and last the black cover. What hangs under the
 * cabin sways and grows with it, while the gun stands beside it and moves by itself.
 */
#include "engine/assets/resources.hpp"
#include "engine/canvas/canvas.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "story/props/helicopter_story.hpp"
#include "ui/kit/basics.hpp"

namespace wk {

std::vector<Sprite> HelicopterStory::Frames(const std::string& name) {
    return Resources::LoadSprites("Textures/Gunner/" + name);
}

void HelicopterStory::BuildView() {
    constexpr int kOverTheSpotlight = 10;
    constexpr float kRotorTurnSeconds = 0.9f;
    heliObj = kit::ScreenCanvas(node(), "heliObj", Layer::FocusOverlay, kOverTheSpotlight);
    heliObj->AddChild("blocker", at::Fill()).Add<Graphic>().raycastTarget = true;

    listAvailableBulletTrans = heliObj->AddChild("listAvailableBulletTrans");
    listAvailableBulletTrans->SetActive(false);
    crosshair = kit::Picture(*heliObj, "crosshair", at::Centre(kAim.x, kAim.y), "Gunner/crosshair").node();
    crosshair->SetActive(false);
    bulletControl = heliObj->AddChild("bulletControl");

    // Larger than the screen, so that it can sway.
    cabin = heliObj->AddChild("cabin", at::Fill(-20));
    DOTweenManager::Rotate(kit::Picture(*cabin, "rotor", at::Top(0, 260), "Gunner/rotor").node(), kRotorTurnSeconds);
    door = kit::Picture(*cabin, "door", at::Fill(), "Gunner/door").node();
    kit::Picture(*cabin, "doorway", at::Fill(), "Gunner/doorway");
    BuildGun();
    bgCover = kit::Solid(*heliObj, "bgCover", at::Fill(), kBlack);
}

// Every picture of the gun shares one box, which stands on the bottom of the screen.
void HelicopterStory::BuildGun() {
    // Two nodes keep two motions apart: rising and stowing move gun, the shake moves gunTrans,
    // which Fire can put back to zero without touching the gun's height.
    gun = heliObj->AddChild("gun", at::Bottom(0, kGunStowed));
    gunTrans = gun->AddChild("gunTrans");
    const auto layer = [this](const char* name, const std::string& picture) -> Image& {
        return kit::Picture(*gunTrans, name, at::Centre(0, -40).Pivot(0.5f, 0), "Gunner/" + picture);
    };
    gunExplore = layer("gunExplore", "flash/0");
    gunBarrel = layer("gunBarrel", "barrel/0");
    gunMagazine = layer("gunMagazine", "belt/0");
    bulletEffect = layer("bulletEffect", "casings/0");
    layer("body", "gun");
    gunExplore->SetActive(false);
    bulletEffect->SetActive(false);
    // Under gunTrans, so the point a bullet starts from shakes with the gun.
    bulletPos = gunTrans->AddChild("bulletPos", at::Centre(0, 740));
}

Node& HelicopterStory::BuildBullet() {
    // BulletIE fetches the tracer as child 0 and the explosion as child 1, so the two pictures
    // have to be added in this order.
    Node& bullet = listAvailableBulletTrans->AddChild("bullet");
    Image& tracer = kit::Picture(bullet, "tracer", {}, "Gunner/tracer");
    // BulletIE squeezes the tracer from 20 by 20 to 10 by 4, which changes its proportions; at
    // scale 3 that is 60 by 60 down to 30 by 12.
    tracer.preserveAspect = false;
    tracer.node().SetScale(3);
    kit::Picture(bullet, "explosion", {}, "Gunner/explosion/0");
    return bullet;
}

}  // namespace wk
