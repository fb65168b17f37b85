/*
 * Draws what floats over a zombie: a life bar and rising damage numbers on a world canvas, and two
 * flashes on sprite renderers beside it. The owner calls DisplayDefault at the start of each life
 * and SetOrder whenever its draw order changes. Numbers are recycled through a hidden parent node,
 * while each flash has one renderer that is switched on for its frames and off at their end.
 */
#include "worldmap/hunt/zombies/hunted_zombie_general.hpp"

#include <string>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/frame_animation.hpp"
#include "engine/tween/motions.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/kit/basics.hpp"
#include "ui/kit/layers.hpp"
#include "ui/kit/palette.hpp"

namespace wk {
namespace {

// In canvas units over the head; the flashes sit on the body, in world units below the overlay.
constexpr Vec2 kBarSize{104, 22};
constexpr float kBarInset = 5;
constexpr Vec2 kNumberFrom{0, 20};
constexpr Vec2 kNumberTo{0, 90};
constexpr float kNumberSeconds = 0.45f;
// The zombie places this overlay 1.3 above its feet, so the flashes land at 0.55, about the middle
// of the body.
constexpr Vec2 kFlashAt{0, -0.75f};
constexpr Color kNumberColor = Color::Hex(0xFFEC80);
constexpr Color kHeadNumberColor = Color::Hex(0xFF8562);

}  // namespace

void HuntedZombieGeneral::OnBuild() {
    animHit = node().AddChild("animHit", at::Centre(kFlashAt.x, kFlashAt.y)).Add<SpriteRenderer>();
    animHit->sorting = OnLayer(Layer::World);
    animHit->node().SetActive(false);
    animDead = node().AddChild("animDead", at::Centre(kFlashAt.x, kFlashAt.y)).Add<SpriteRenderer>();
    animDead->sorting = OnLayer(Layer::World);
    animDead->node().SetActive(false);

    canvas = kit::WorldCanvas(node(), "canvas", {}, OnLayer(Layer::World));
    healBarBg = kit::Solid(*canvas, "healBarBg", at::Centre(0, 0, kBarSize.x, kBarSize.y), palette::kInk).node();
    healImage = kit::Solid(*healBarBg, "healImage", at::Fill(kBarInset), palette::kGreen);
    healImage->fill = Fill::FromLeft;
    listAvailableTextTrans = canvas->AddChild("listAvailableTextTrans");
    // Kept inactive, so a number moved under it disappears without being switched off itself.
    listAvailableTextTrans->SetActive(false);
}

void HuntedZombieGeneral::DisplayDefault() {
    canvas->SetActive(true);
    // Clears flashes that an earlier life may have left running when the zombie was taken out of
    // play.
    StopEffects();
    ShowHeal(false);
    SetHealFill(1);
}

void HuntedZombieGeneral::ShowHeal(bool isShown) { healBarBg->SetActive(isShown); }

void HuntedZombieGeneral::SetHealFill(float fill) {
    // One of two hit points left gives 0.5, half a bar in red.
    healImage->fillAmount = fill;
    // Red once wounded, so that a second look tells which one to finish.
    healImage->color = fill < 1 ? palette::kRed : palette::kGreen;
}

// Makes a label only when none is free, so the pool grows to the largest number of damage figures
// in the air at once.
Text& HuntedZombieGeneral::GetText() {
    if (availTextList.empty()) {
        Text& made = kit::Label(*listAvailableTextTrans, "number", at::Centre(0, 0, 200, 64), kit::Outlined(46));
        availTextList.emplace_back(made);
    }
    Text& text = *availTextList.back();
    availTextList.pop_back();
    text.node().SetParent(*canvas);
    text.node().SetAsLastSibling();
    // A reused number still stands where its last rise ended, so it is put back at the start.
    text.node().placement.position = kNumberFrom;
    return text;
}

void HuntedZombieGeneral::ShowDamage(int damage) {
    Text& text = GetText();
    text.SetText(std::to_string(damage));
    text.color = damage >= 100 ? kHeadNumberColor : kNumberColor;
    Ref<Text> ref(text);
    // Rise and fade last the same 0.45 seconds, so the fade's end can return the number to the
    // pool without cutting the rise short.
    tween::Move(text.node(), tween::Space::Anchored, kNumberTo, kNumberSeconds);
    DOTweenManager::TweenChangeAlpha(text, 1, 0, kNumberSeconds).SetEase(Ease::InQuad).OnComplete(this, [this, ref] {
        // The label may have been destroyed while it faded; a dead reference must not enter the
        // pool.
        if (!ref) return;
        ref->node().SetParent(*listAvailableTextTrans);
        availTextList.push_back(ref);
    });
}

void HuntedZombieGeneral::ShowBeAttack(const std::vector<Sprite>& frames) {
    // Stops the earlier flash first, since its end would otherwise hide the node in the middle of
    // the new one.
    beAttackedAnim.Stop();
    if (frames.empty()) return;
    animHit->node().SetActive(true);
    beAttackedAnim = PlayFrames(*animHit, frames, kEffectFramesPerSecond, false, *this,
                                {.onComplete = [this] { animHit->node().SetActive(false); }});
}

// Has its own renderer and handle, so a killing body shot can show the hit flash and the death
// effect together.
void HuntedZombieGeneral::ShowAnimDead(const std::vector<Sprite>& frames) {
    deadAnim.Stop();
    if (frames.empty()) return;
    animDead->node().SetActive(true);
    deadAnim = PlayFrames(*animDead, frames, kEffectFramesPerSecond, false, *this,
                          {.onComplete = [this] { animDead->node().SetActive(false); }});
}

void HuntedZombieGeneral::SetOrder(int order) {
    // With the body at order 10, the flashes draw at 11 and the canvas at 12, so the bar and
    // numbers stay in front of both.
    animHit->sorting.order = order + 1;
    animDead->sorting.order = order + 1;
    if (auto* overlay = canvas->Get<Canvas>()) overlay->sorting.order = order + 2;
}

// Hides the nodes itself, because a stopped animation does not reach the callback that would.
// Damage numbers in flight are left to finish their fade.
void HuntedZombieGeneral::StopEffects() {
    beAttackedAnim.Stop();
    deadAnim.Stop();
    animHit->node().SetActive(false);
    animDead->node().SetActive(false);
}

}  // namespace wk
