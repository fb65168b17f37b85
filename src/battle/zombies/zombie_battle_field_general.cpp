#include "battle/zombies/zombie_battle_field_general.hpp"

#include <array>
#include <charconv>
#include <string>

#include "battle/zombies/zombie_battle_field_manager.hpp"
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
// As many as are seen in flight on one zombie.
constexpr std::size_t kNumbersInFlight = 8;
constexpr std::u32string_view kDigits = U"0123456789";
// As long as an int's digits.
constexpr std::string_view kLongestNumber = "88888888888";

// Every ordered pair of digits once, so that the font measures their kerning now rather than at a hit.
std::string DigitPairs() {
    std::string pairs;
    for (const char32_t first : kDigits)
        for (const char32_t second : kDigits) {
            pairs += static_cast<char>(first);
            pairs += static_cast<char>(second);
        }
    return pairs;
}

}  // namespace

void ZombieBattleFieldGeneral::OnBuild() {
    animHit = node().AddChild("animHit").Add<SpriteRenderer>();
    animHit->node().SetActive(false);
    animDead = node().AddChild("animDead").Add<SpriteRenderer>();
    animDead->node().SetActive(false);
    numbers = kit::WorldCanvas(node(), "numbers", {}, OnLayer(Layer::World));
    currentTextList.reserve(kNumbersInFlight);
    slots.reserve(kNumbersInFlight);
    for (std::size_t i = 0; i < kNumbersInFlight; ++i) AddSlot();
}

// A slot holds one number at a time, lent by the manager; its room is made now rather than at the first hit.
Node& ZombieBattleFieldGeneral::AddSlot() {
    Node& slot = numbers->AddChild("slot");
    slot.ReserveChildren(1);
    return *slots.emplace_back(slot);
}

Node& ZombieBattleFieldGeneral::FreeSlot() {
    for (const Ref<Node>& slot : slots)
        if (slot && slot->Children().empty()) return *slot;
    return AddSlot();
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

Text& ZombieBattleFieldGeneral::MakeNumber(Node& parent) {
    Text& number = kit::Label(parent, "number", at::Centre(0, 0, 240, 64), kit::Outlined(44).Tinted(kNumberColor));
    // Zombies of two scales under a zooming camera would show it at ever new sizes.
    number.isDrawnFromFewSizes = true;
    number.KeepReady(kDigits);
    static const std::string pairs = DigitPairs();
    Text::Measure(pairs, number);
    // Laid out once at its longest, its buffers have the room of any damage after.
    number.SetText(kLongestNumber);
    number.Overflows();
    number.SetText({});
    return number;
}

Text& ZombieBattleFieldGeneral::GetText() {
    Text& text = ZombieBattleFieldManager::Instance->TakeNumber();
    currentTextList.emplace_back(text);
    Node& slot = FreeSlot();
    slot.SetAsLastSibling();
    text.node().SetParent(slot);
    text.node().placement.position = kNumberFrom;
    return text;
}

void ZombieBattleFieldGeneral::Release(Text& text) {
    std::erase(currentTextList, Ref<Text>(text));
    if (ZombieBattleFieldManager::Instance) ZombieBattleFieldManager::Instance->ReturnNumber(text);
}

void ZombieBattleFieldGeneral::ShowDamage(int damage, bool /*isCrit*/) {
    if (!ZombieBattleFieldManager::Instance) return;
    Text& text = GetText();
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), damage).ptr;
    text.SetText({digits.data(), end});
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
