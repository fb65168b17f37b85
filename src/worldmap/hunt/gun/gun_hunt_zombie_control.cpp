/*
 * Turns one touch into one shot: pressing the aim button zooms in, dragging moves the view, and
 * letting go fires at the crosshair. The shot switches on a trigger collider for a short window;
 * the zones it touches are queued, then delivered to their zombies in DeliverHits. A second
 * collider follows the crosshair all the time and shows the health bar of the zombie under it.
 * InitGameDefault locks everything for a new match, and StartGame unlocks it.
 */
#include "worldmap/hunt/gun/gun_hunt_zombie_control.hpp"

#include <algorithm>
#include <optional>

#include "city/camera/camera_controller.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/camera.hpp"
#include "engine/input/event_trigger.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/frame_animation.hpp"
#include "engine/tween/motions.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/physics/colli_control.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"
#include "worldmap/hunt/zombies/hunted_zombie_control.hpp"
#include "worldmap/hunt/zombies/hunted_zombie_general.hpp"
#include "worldmap/hunt/zombies/zombie_hunt_world_space.hpp"

namespace wk {
namespace {

constexpr float kCrosshairKickY = 60;
constexpr float kKickSeconds = 0.04f;
constexpr float kSettleSeconds = 0.15f;
// The head shot banner stands for 0.3 seconds and then fades for 0.15, so it is gone after 0.45.
constexpr float kBannerSeconds = 0.3f;
constexpr float kBannerFadeSeconds = 0.15f;

void FadeTo(Graphic* graphic, float from, float to) {
    if (!graphic) return;
    // Two fades on one picture would both write its alpha, so the earlier one ends first.
    Tweens::Kill(*graphic);
    DOTweenManager::TweenChangeAlpha(*graphic, from, to, GunHuntZombieControl::timeFocus);
}

void SetAlpha(Graphic* graphic, float alpha) {
    if (!graphic) return;
    // A fade still running would overwrite the value set here on its next step.
    Tweens::Kill(*graphic);
    graphic->color.a = alpha;
}

// The wide view settles over the middle of the yard, where it shows every zombie also on a tall screen, so that every
// aim starts from there and one drag reaches either side.
std::optional<Vec2> WideViewCentre() {
    // Without a camera or bounds there is no middle to return to, and UnFocus then leaves the view
    // where it is.
    const TouchCamera* touch = CameraController::mobileTouch.Get();
    if (!touch || !touch->bounds) return std::nullopt;
    return touch->bounds->Centre();
}

bool IsHead(const Collider& zone) { return zone.tag == HuntedZombieControl::kHeadTag; }
bool IsZone(const Collider& zone) { return IsHead(zone) || zone.tag == HuntedZombieControl::kBodyTag; }

}  // namespace

void GunHuntZombieControl::OnCreate() {
    EventTrigger& aim = turnOnFocusBtn->GetOrAdd<EventTrigger>();
    aim.onDown.Add(this, [this](const Pointer& pointer) { OnPointerDownFocusBtn(pointer); });
    aim.onDrag.Add(this, [this](const Pointer& pointer) { OnPointerDragFocusBtn(pointer); });
    aim.onUp.Add(this, [this](const Pointer& pointer) { OnPointerUpFocusBtn(pointer); });
    ZombieHuntSceneControl::OnInitGame.Add(this, [this] { InitGameDefault(); });
    ZombieHuntSceneControl::OnStartGame.Add(this, [this] { StartGame(); });
    // A reload still running when the match ends would show its bar under the end panel.
    ZombieHuntSceneControl::OnEndGame.Add(this, [this](bool /*isWin*/) { chargeBulletObj->SetActive(false); });
    // The trigger callback only queues the zone; the zombie hears of it in DeliverHits, where
    // heads can be sorted before bodies.
    gunPointColli->Get<ColliControl>()->onTriggerEnter = [this](Collider& zone) { OnShotZombie(zone); };
    ColliControl& check = *checkPointColli->Get<ColliControl>();
    check.onTriggerEnter = [this](Collider& zone) { OnCheckZombieHeal(zone, true); };
    check.onTriggerExit = [this](Collider& zone) { OnCheckZombieHeal(zone, false); };
    // Locked until a match starts, also while the yard is still being prepared.
    InitGameDefault();
}

Graphic* GunHuntZombieControl::Picture(const Ref<Node>& node) { return node ? node->Get<Graphic>() : nullptr; }

// Collects the scope's own picture and those of its direct children, leaving out nodes without
// one, so callers need no null check.
std::vector<Graphic*> GunHuntZombieControl::FocusImages() const {
    std::vector<Graphic*> images;
    if (auto* own = focusCenterPoint->Get<Graphic>()) images.push_back(own);
    for (Node* child : focusCenterPoint->Children())
        if (auto* image = child->Get<Graphic>()) images.push_back(image);
    return images;
}

void GunHuntZombieControl::OnLateUpdate() {
    const Vec2 crosshair = centerPoint->WorldPosition();
    checkPointColli->SetWorldPosition(crosshair);
    // The shot's collider follows the crosshair only while aiming. After release ShootIE pins it
    // to the point aimed at, and the view zooming out must not drag it along.
    if (isFocusing) gunPointColli->SetWorldPosition(crosshair);
    DeliverHits();
}

void GunHuntZombieControl::InitGameDefault() {
    // Ends a reload, a shot or a banner left from the last match, any of which could otherwise
    // change the new one.
    StopAllTasks();
    // Puffs cut short by the stop go back to the pool rather than hang frozen over the next match.
    Node* pool = ZombieHuntWorldSpace::Instance ? ZombieHuntWorldSpace::Instance->listAvailableTrans.Get() : nullptr;
    // A copy, because SetParent takes puffs out of the very list of children being walked.
    const std::vector<Node*> puffs(smokeExplosionTrans->Children().begin(), smokeExplosionTrans->Children().end());
    for (Node* puff : puffs) {
        // A puff listed twice could be handed out for two shots at once, so those already waiting
        // are not added again.
        if (std::ranges::count(listAvailableSmokeObj, Ref<Node>(*puff)) == 0) listAvailableSmokeObj.emplace_back(*puff);
        if (pool) puff->SetParent(*pool);
    }
    // Must come before the settings below: UnFocus shows the crosshair and lowers the lock, both
    // of which are then set the other way.
    if (isFocusing) UnFocus();
    // Forgets the finger, so that lifting it later does not fire into the new match.
    pointerId.reset();
    SetAlpha(doorFrame.Get(), 1);
    SetAlpha(Picture(gun), 1);
    SetAlpha(Picture(centerPoint), 0);
    SetAlpha(Picture(turnOnFocusBtn), 0);
    for (Graphic* image : FocusImages()) SetAlpha(image, 0);
    turnOnFocusBtn->SetActive(false);
    bulletTrans->SetActive(false);
    chargeBulletObj->SetActive(false);
    headshotText->node().SetActive(false);
    gunPointColli->SetActive(false);
    pendingZones.clear();
    lockInputPanel->SetActive(true);
}

void GunHuntZombieControl::StartGame() {
    PlaySound("sfx_march_begin");
    FadeTo(Picture(centerPoint), 0, 1);
    TurnTheFocusBtnOn();
    bulletTrans->SetActive(true);
    ChangeBulletNumber(bulletAmountMax);
    lockInputPanel->SetActive(false);
}

void GunHuntZombieControl::ChangeBulletNumber(int numb) {
    // The first icons stand for the bullets left: with 3 bullets, icons 0 to 2 show and the rest
    // are hidden. A negative number counts as none.
    bulletAmount = std::max(numb, 0);
    int i = 0;
    for (Node* icon : bulletTrans->Children()) icon->SetActive(i++ < bulletAmount);
}

void GunHuntZombieControl::OnPointerDownFocusBtn(const Pointer& pointer) {
    // The first finger keeps the aim until it lifts, and an empty gun cannot aim at all.
    if (pointerId || bulletAmount <= 0) return;
    pointerId = pointer.id;
    Focus();
    startPointerPos = pointer.position;
    // Read after Focus, which has stopped any movement left from the last shot, so the drag starts
    // from where the camera really stands.
    startCameraPos = CameraController::Instance->node().LocalPosition();
}

// The view follows the finger, faster than it moves, so that a thumb can sweep the yard.
void GunHuntZombieControl::OnPointerDragFocusBtn(const Pointer& pointer) {
    if (pointerId != pointer.id || !isFocusing) return;
    // Measured from where the touch began, not from the last event, so bringing the finger back
    // also brings the view back. A drag of kDragPerUnit moves the view by one unit.
    CameraController::SetCamPosition(startCameraPos + (pointer.position - startPointerPos) / kDragPerUnit, true);
}

// However the touch ends, even taken away by the system, the shot goes off.
void GunHuntZombieControl::OnPointerUpFocusBtn(const Pointer& pointer) {
    if (pointerId != pointer.id) return;
    pointerId.reset();
    if (!isFocusing) return;
    PlaySound("ui_button_electricity");
    // Taken before UnFocus, which moves and zooms the camera and the crosshair's place in the
    // world with it.
    const Vec2 at = centerPoint->WorldPosition();
    UnFocus();
    Start(ShootIE(at));
    // The count drops before the choice below, so the last bullet leads straight to a reload and
    // not to another aim.
    ChangeBulletNumber(bulletAmount - 1);
    if (bulletAmount > 0)
        Start(TurnTheFocusBtnOnIE(timePerShot));
    else
        Start(ChargeBulletIE());
    AnimAfterShot();
}

void GunHuntZombieControl::Focus() {
    isFocusing = true;
    for (Graphic* image :
         {static_cast<Graphic*>(doorFrame.Get()), Picture(gun), Picture(centerPoint), Picture(turnOnFocusBtn)})
        FadeTo(image, 1, 0);
    for (Graphic* image : FocusImages()) FadeTo(image, 0, 1);
    // Keeps the rest of the screen from being pressed while the player aims; UnFocus lowers it
    // again.
    lockInputPanel->SetActive(true);
    Tweens::Kill(CameraController::Instance->node());
    CameraController::ZoomCameraSize(ToFloat(CameraController::Instance->camZoomMin), kZoomSpeed);
}

void GunHuntZombieControl::UnFocus() {
    isFocusing = false;
    StopFocusAnim();
    SetupGun();
    lockInputPanel->SetActive(false);
    const float wide = ToFloat(CameraController::Instance->camZoomMax);
    // The time the zoom out will take, from the size the camera has now. After a full zoom in it
    // is (15 - 6) / kZoomSpeed; a short tap that only reached 12 needs (15 - 12) / kZoomSpeed.
    const float seconds = (wide - CameraController::mainCamera->size) / kZoomSpeed;
    CameraController::ZoomCameraSize(wide, kZoomSpeed);
    const Vec2 from = CameraController::Instance->node().WorldPosition();
    const std::optional<Vec2> to = WideViewCentre();
    // The glide's speed is the distance over that time, so zoom and glide end together. If the
    // view is already wide the time is zero, and the camera is set in place instead of dividing by
    // it.
    if (!to || Distance(from, *to) <= 0) return;
    // Glides there as it zooms out, rather than jumping once the zoom has ended.
    if (seconds > 0)
        CameraController::MoveCam(*to, Distance(from, *to) / seconds, false);
    else
        CameraController::SetCamPosition(*to, false);
}

void GunHuntZombieControl::StopFocusAnim() {
    for (Graphic* image :
         {static_cast<Graphic*>(doorFrame.Get()), Picture(gun), Picture(centerPoint), Picture(turnOnFocusBtn)})
        if (image) Tweens::Kill(*image);
    for (Graphic* image : FocusImages()) Tweens::Kill(*image);
}

// Puts the pictures straight to their values between shots, without a fade. The aim button stays
// off until TurnTheFocusBtnOn, which is what spaces the shots.
void GunHuntZombieControl::SetupGun() {
    SetAlpha(doorFrame.Get(), 1);
    SetAlpha(Picture(gun), 1);
    SetAlpha(Picture(centerPoint), 1);
    SetAlpha(Picture(turnOnFocusBtn), 0);
    turnOnFocusBtn->SetActive(false);
    for (Graphic* image : FocusImages()) SetAlpha(image, 0);
}

void GunHuntZombieControl::TurnTheFocusBtnOn() {
    turnOnFocusBtn->SetActive(true);
    FadeTo(Picture(turnOnFocusBtn), 0, 1);
}

// Waits in real time, so a change of the game's speed does not alter the pause between shots.
Task GunHuntZombieControl::TurnTheFocusBtnOnIE(float delay) {
    co_await RealSeconds(delay);
    TurnTheFocusBtnOn();
}

// The aim button is still hidden from the last shot and comes back only at the end, so no shot can
// be fired during a reload.
Task GunHuntZombieControl::ChargeBulletIE() {
    chargeBulletObj->SetActive(true);
    chargeBulletImage->fillAmount = 0;
    co_await tween::Field(*chargeBulletImage, chargeBulletImage->fillAmount, 1.0f, chargeBulletTime)
        .SetEase(Ease::Linear);
    ChangeBulletNumber(bulletAmountMax);
    chargeBulletObj->SetActive(false);
    TurnTheFocusBtnOn();
}

// Whatever the point touches within the window counts once; heads go first, so that a wounded zombie hit on both its
// zones always scores its head shot.
Task GunHuntZombieControl::ShootIE(Vec2 at) {
    isShootOnZombie = false;
    // Each shot starts with an empty list, so a zone hit by the last one can be hit again.
    shotZones.clear();
    pendingZones.clear();
    // Placed before it is switched on, so that it touches nothing at its old position.
    gunPointColli->SetWorldPosition(at);
    gunPointColli->SetActive(true);
    co_await RealSeconds(timeFocus);
    // Zones queued since the last frame's delivery must count before the smoke is decided, or a
    // late hit would also puff as a miss.
    DeliverHits();
    gunPointColli->SetActive(false);
    if (!isShootOnZombie) PlaySmokeEffect(at);
}

void GunHuntZombieControl::OnShotZombie(Collider& zone) {
    // A zone that leaves and enters again within the window is still one hit.
    if (!IsZone(zone) || std::ranges::count(shotZones, Ref<Collider>(zone)) > 0) return;
    shotZones.emplace_back(zone);
    pendingZones.emplace_back(zone);
}

void GunHuntZombieControl::DeliverHits() {
    if (pendingZones.empty()) return;
    // Empties the queue first, so zones added while the zombies react wait for the next delivery
    // and do not disturb this loop.
    const std::vector<Ref<Collider>> zones = std::exchange(pendingZones, {});
    for (const bool isHeadPass : {true, false})
        for (const Ref<Collider>& zone : zones) {
            // A zone may have gone since it was queued, perhaps through the head shot just
            // delivered. Were the body served first, a wounded zombie could die of it for 30
            // points instead of 100.
            if (!zone || IsHead(*zone) != isHeadPass) continue;
            HuntedZombieControl* zombie = HuntedZombieControl::Of(*zone);
            if (!zombie) continue;
            isShootOnZombie = true;
            if (isHeadPass)
                zombie->OnHitHead(true);
            else
                zombie->OnHitBody(true);
        }
}

void GunHuntZombieControl::OnCheckZombieHeal(Collider& zone, bool isShown) {
    if (!IsZone(zone)) return;
    // Drops zones that no longer exist as well as this one, so the search below can follow each
    // reference, and an entering zone is listed just once.
    std::erase_if(underCrosshair, [&](const Ref<Collider>& seen) { return !seen || seen == Ref<Collider>(zone); });
    if (isShown) underCrosshair.emplace_back(zone);
    HuntedZombieControl* zombie = HuntedZombieControl::Of(zone);
    if (!zombie) return;
    // Either zone keeps the bar up.
    const bool isUnder = std::ranges::any_of(
        underCrosshair, [zombie](const Ref<Collider>& seen) { return HuntedZombieControl::Of(*seen) == zombie; });
    // When the crosshair slides from head to body, the head's exit leaves the body in the list and
    // the bar stays; it goes when both are out.
    zombie->general->ShowHeal(isUnder);
}

void GunHuntZombieControl::AnimAfterShot() {
    // Stops the kick of an earlier shot, whose return would pull against this one.
    Tweens::Kill(*centerPoint);
    Tweens::Kill(*gun);
    tween::Move(*centerPoint, tween::Space::Anchored, tween::Axis::Y, kCrosshairKickY, kKickSeconds)
        .OnComplete(this,
                    [this] { tween::Move(*centerPoint, tween::Space::Anchored, tween::Axis::Y, 0, kSettleSeconds); });
    // The gun moves to 0 and back to its resting height while the crosshair jumps to 60 and back
    // to 0; both take 0.04 seconds out and 0.15 back.
    tween::Move(*gun, tween::Space::Anchored, tween::Axis::Y, 0, kKickSeconds).OnComplete(this, [this] {
        tween::Move(*gun, tween::Space::Anchored, tween::Axis::Y, kGunRestY, kSettleSeconds);
    });
}

void GunHuntZombieControl::HeadShotEffect() {
    PlaySound("headshot4x");
    Text& banner = *headshotText;
    banner.node().SetActive(true);
    // The fade runs on the text and the blink on its node, so both are stopped; alpha and scale
    // are then reset because either may have been cut off halfway.
    Tweens::Kill(banner);
    Tweens::Kill(banner.node());
    banner.color.a = 1;
    banner.node().SetScale(1);
    DOTweenManager::ScaleBlinkEffect(banner.node());
    // Without this, the hiding begun by an earlier head shot would take the new banner away too
    // soon.
    headShotEnd.Stop();
    headShotEnd = Start(HeadShotEndIE());
}

Task GunHuntZombieControl::HeadShotEndIE() {
    co_await RealSeconds(kBannerSeconds);
    co_await DOTweenManager::TweenChangeAlpha(*headshotText, 1, 0, kBannerFadeSeconds);
    headshotText->node().SetActive(false);
}

// Takes the puff that has waited longest and makes a new one only when none is free, so the pool
// grows to the most puffs ever in use at once.
Node& GunHuntZombieControl::GetSmokeObj() {
    std::erase_if(listAvailableSmokeObj, [](const Ref<Node>& smoke) { return !smoke; });
    while (listAvailableSmokeObj.empty()) {
        Require(smokeTemplate != nullptr, "the gun lacks its smoke");
        listAvailableSmokeObj.emplace_back(smokeTemplate->Instantiate(*smokeExplosionTrans));
    }
    Node& smoke = *listAvailableSmokeObj.front();
    listAvailableSmokeObj.erase(listAvailableSmokeObj.begin());
    smoke.SetParent(*smokeExplosionTrans);
    return smoke;
}

void GunHuntZombieControl::PlaySmokeEffect(Vec2 pos) {
    Node& smoke = GetSmokeObj();
    smoke.SetWorldPosition(pos);
    auto* puff = smoke.Get<SpriteRenderer>();
    if (!puff) return;
    // The puff can be destroyed before its frames end, so the callback holds a reference it can
    // test.
    Ref<Node> ref(smoke);
    PlayFrames(*puff, smokeSprites, kSmokeFramesPerSecond, false, *this, {.onComplete = [this, ref] {
        if (!ref) return;
        listAvailableSmokeObj.push_back(ref);
        // Free puffs rest under the world space's pool, or stay under the gun's own node if that
        // is gone; GetSmokeObj brings them back when needed.
        Node* pool =
            ZombieHuntWorldSpace::Instance ? ZombieHuntWorldSpace::Instance->listAvailableTrans.Get() : nullptr;
        ref->SetParent(pool ? *pool : *smokeExplosionTrans);
    }});
}

}  // namespace wk
