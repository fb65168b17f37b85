#include "battle/zombies/zombie_battle_field_general.hpp"

#include <string>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/text.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/motions.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/basics.hpp"
#include "ui/kit/layers.hpp"

namespace wk {
namespace {

// Where a number starts and ends its flight, in the figure's units above its feet: from the head upwards.
constexpr Vec2 kNumberFrom{0, 96};
constexpr Vec2 kNumberTo{0, 150};
constexpr Color kNumberColor = Color::Hex(0xFFEC80);

}  // namespace

void ZombieBattleFieldGeneral::OnBuild() {
    animHit = node().AddChild("animHit").Add<SpriteRenderer>();
    animHit->node().SetActive(false);
    animDead = node().AddChild("animDead").Add<SpriteRenderer>();
    animDead->node().SetActive(false);
    numbers = kit::WorldCanvas(node(), "numbers", {}, OnLayer(Layer::World));
    listAvailableTextTrans = numbers->AddChild("listAvailableTextTrans");
    listAvailableTextTrans->SetActive(false);
}

void ZombieBattleFieldGeneral::OnDestroy() {
    for (const Ref<Text>& text : currentTextList) {
        if (!text) continue;
        Tweens::Kill(*text);
        Tweens::Kill(text->node());
    }
}

void ZombieBattleFieldGeneral::SetOrder(int bodyOrder) {
    order = bodyOrder;
    if (animHit) animHit->sorting.order = order + 1;
    if (animDead) animDead->sorting.order = order + 1;
    if (numbers)
        if (auto* canvas = numbers->Get<Canvas>()) canvas->sorting.order = order + 2;
}

Text& ZombieBattleFieldGeneral::GetText() {
    if (availTextList.empty()) {
        Text& made = kit::Label(*listAvailableTextTrans, "number", at::Centre(0, 0, 240, 64),
                                kit::Outlined(44).Tinted(kNumberColor));
        availTextList.emplace_back(made);
    }
    Text& text = *availTextList.front();
    availTextList.erase(availTextList.begin());
    currentTextList.emplace_back(text);
    text.node().SetParent(*numbers);
    text.node().SetAsLastSibling();
    text.node().placement.position = kNumberFrom;
    return text;
}

void ZombieBattleFieldGeneral::Release(Text& text) {
    std::erase(currentTextList, Ref<Text>(text));
    text.node().SetParent(*listAvailableTextTrans);
    availTextList.emplace_back(text);
}

void ZombieBattleFieldGeneral::ShowDamage(int damage, bool /*isCrit*/) {
    Text& text = GetText();
    text.SetText(std::to_string(damage));
    text.color.a = 1;
    DOTweenManager::TweenChangeAlpha(text, 1, 0, kFadeTextTime).SetRealTime(false).OnComplete(this, [this, &text] {
        Release(text);
    });
    tween::Move(text.node(), tween::Space::Anchored, kNumberTo, kMoveTextTime).SetRealTime(false);
}

void ZombieBattleFieldGeneral::ShowBeAttack(Component& owner, const FrameList& frames) {
    beAttackedAnim.Stop();
    if (!animHit || frames.empty()) return;
    animHit->node().SetActive(true);
    Ref<SpriteRenderer> hit(*animHit);
    beAttackedAnim = PlayFrames(*animHit, frames, kEffectFramesPerSecond, false, owner,
                                {.isUsingUnscaleTime = false, .onComplete = [hit] {
                                     if (hit) hit->node().SetActive(false);
                                 }});
}

void ZombieBattleFieldGeneral::ShowAnimDead(Component& owner, const FrameList& frames, Action onDone) {
    deadAnim.Stop();
    if (!animDead || frames.empty()) return Call(onDone);
    animDead->node().SetActive(true);
    Ref<SpriteRenderer> dead(*animDead);
    deadAnim = PlayFrames(*animDead, frames, kEffectFramesPerSecond, false, owner,
                          {.isUsingUnscaleTime = false, .onComplete = [dead, onDone] {
                               if (dead) dead->node().SetActive(false);
                               Call(onDone);
                           }});
}

void ZombieBattleFieldGeneral::StopEffects() {
    beAttackedAnim.Stop();
    deadAnim.Stop();
    if (animHit) animHit->node().SetActive(false);
    if (animDead) animDead->node().SetActive(false);
}

}  // namespace wk
