/*
 * Lends pooled effects to interface elements and takes them back. Lasting effects go through
 * Track, which enters them in a register by kind and element, and they come off through
 * SetOffEffect. Passing ones go straight to Take and are returned by RemoveAfter on a timer,
 * without being registered. Leaving a scene takes off the registered effects marked for it, and
 * entries whose effect has been destroyed are swept out once the next scene is loaded.
 */
#include "ui/notice/notice_effect_manager.hpp"

#include "engine/assets/resources.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/notice/notice_effects.hpp"

namespace wk {
namespace {

constexpr float kFlickerFps = 12;
constexpr float kBuildUpFps = 12;
constexpr float kHighlight2Fps = 24;
constexpr float kUpgradeFps = 24;
constexpr float kSquareFps = 18;
constexpr float kBuildUpScale = 1.5f;
constexpr float kTipTime = 2;
constexpr float kTitleTime = 3.5f;

// Picks the pool and the register of a kind. `kKinds` is counted from squareEffect, so a kind
// added after that one would index past both arrays.
constexpr int IndexOf(NoticeType type) { return static_cast<int>(type); }

}  // namespace

std::vector<Sprite> NoticeFrames::PurpleFlicker() { return Resources::LoadSprites("Textures/Anim/purpleFlicker"); }
std::vector<Sprite> NoticeFrames::UpgradeEffect() { return Resources::LoadSprites("Textures/Anim/upgradeEffect"); }
std::vector<Sprite> NoticeFrames::UpgradeEffect2() { return Resources::LoadSprites("Textures/Anim/upgradeEffect2"); }

void NoticeEffectManager::OnBuild() {
    listAvailableTrans = node().AddChild("listAvailableTrans");
    // Inactive, so that parked effects hanging under it are neither seen nor running.
    listAvailableTrans->SetActive(false);
}

void NoticeEffectManager::OnCreate() {
    LoadSceneManager::BeforeExitScene.Add(this, [this] { BeforeExitScene(); });
    // From the middle of a load, elements may ask for scene-bound effects again.
    LoadSceneManager::OnMiddleLoadScene.Add(this, [this] { isClearingNoticeOnLoad = false; });
    LoadSceneManager::OnLoadSceneDone.Add(this, [this] { OnLoadSceneDone(); });
}

void NoticeEffectManager::BeforeExitScene() {
    // Set before anything comes off, so that a scene-bound request made during the exit is turned
    // down by CheckNoticeCondition.
    isClearingNoticeOnLoad = true;
    // Walks a copy of each list, because SetOffEffect erases from the original. Entries whose
    // element is gone are passed over and left to OnLoadSceneDone.
    for (int kind = 0; kind < kKinds; ++kind)
        for (const RunningEffect& running : std::vector(listCurrentRunning[kind]))
            if (running.isDestroyOnLoad && running.parent) SetOffEffect(static_cast<NoticeType>(kind), *running.parent);
}

void NoticeEffectManager::OnLoadSceneDone() {
    isClearingNoticeOnLoad = false;  // a very quick load has no middle
    for (auto& list : listCurrentRunning)
        std::erase_if(list, [](const RunningEffect& running) { return !running.effectObj; });
}

// The pools and the register

NoticeEffect* NoticeEffectManager::Find(NoticeType type, Node& element) const {
    // An entry whose effect has been destroyed counts as none, so its element can be given a new
    // one before the sweep.
    for (const RunningEffect& running : listCurrentRunning[IndexOf(type)])
        if (running.parent.Get() == &element && running.effectObj) return running.effectObj.Get();
    return nullptr;
}

bool NoticeEffectManager::CheckEffect(NoticeType type, Node& element) const { return Find(type, element) != nullptr; }

template <class Effect>
Effect& NoticeEffectManager::Take(NoticeType type, Node& element) {
    auto& pool = listAvailableObj[IndexOf(type)];
    if (pool.empty()) pool.emplace_back(NoticeEffect::Make(type, *listAvailableTrans));
    // Refers to the effect itself, so it stays good when its entry leaves the pool on the next
    // line.
    NoticeEffect& effect = *pool.front();
    pool.erase(pool.begin());
    effect.node().SetParent(element);
    // This cast is unchecked: `Effect` has to be the class, or a base of it, that
    // NoticeEffect::Make builds for `type`.
    return static_cast<Effect&>(effect);
}

template <class Effect>
Effect* NoticeEffectManager::Track(NoticeType type, Node& element, bool isDestroyOnLoad) {
    // Square effects are let through even while a scene is being left; the other kinds are refused
    // then if they are scene-bound. A duplicate is refused for every kind.
    const bool isGuarded = type != NoticeType::squareEffect;
    if ((isGuarded && !CheckNoticeCondition(isDestroyOnLoad)) || CheckEffect(type, element)) return nullptr;
    Effect& effect = Take<Effect>(type, element);
    listCurrentRunning[IndexOf(type)].push_back({element, effect, isDestroyOnLoad});
    return &effect;
}

void NoticeEffectManager::SetOffEffect(NoticeType type, Node& element) {
    // Finds registered effects only, so taking off a highlight does not cut short a flash from
    // SetFlashHighlight, though both use the same kind.
    NoticeEffect* effect = Find(type, element);
    if (!effect) return;
    std::erase_if(listCurrentRunning[IndexOf(type)],
                  [effect](const RunningEffect& running) { return running.effectObj.Get() == effect; });
    RemoveEffectObj(type, *effect);
}

void NoticeEffectManager::RemoveEffectObj(NoticeType type, NoticeEffect& effectObj) {
    // The effect stops its own animation before it is parked, or a blink could run on into the
    // next loan.
    effectObj.OnPark();
    effectObj.node().SetParent(*listAvailableTrans);
    listAvailableObj[IndexOf(type)].emplace_back(effectObj);
}

// An effect that went with its element in the meantime is simply lost to the pool.
void NoticeEffectManager::RemoveAfter(float seconds, NoticeType type, NoticeEffect& effectObj) {
    // The effect enters the pool when the time is up and not before, so it cannot be lent to
    // another element while it still plays.
    const auto remove = [this, type, &effectObj] { RemoveEffectObj(type, effectObj); };
    Start(Master::WaitAndDoIE(seconds, WhileAlive(&effectObj, remove)));
}

// Effects that stay

void NoticeEffectManager::SetHighlight(Node& element, Vec2 grow, bool isBlink, bool isDestroyOnLoad) {
    if (auto* box = Track<HighlightBox>(NoticeType::highLightBox, element, isDestroyOnLoad)) {
        box->Stretch(grow);
        box->Show(isBlink);
    }
}

void NoticeEffectManager::SetHighlight2(Node& element, Vec2 grow, bool isDestroyOnLoad) {
    if (auto* effect = Track<FrameEffect>(NoticeType::highLightBox2, element, isDestroyOnLoad)) {
        effect->Stretch(grow);
        effect->Loop(Resources::LoadSprites("Textures/Anim/effect1"), kHighlight2Fps);
    }
}

void NoticeEffectManager::SetSquareEffect(Node& element, Vec2 grow, bool isDestroyOnLoad) {
    if (auto* effect = Track<FrameEffect>(NoticeType::squareEffect, element, isDestroyOnLoad)) {
        effect->Stretch(grow);
        effect->Loop(Resources::LoadSprites("Textures/Anim/squareEffect"), kSquareFps);
    }
}

void NoticeEffectManager::SetPurpleFlicker(Node& element, std::vector<Sprite> images, Vec2 grow, bool isDestroyOnLoad) {
    if (auto* effect = Track<FrameEffect>(NoticeType::purpleFlicker, element, isDestroyOnLoad)) {
        effect->Stretch(grow);
        // The frames are moved only once the request is granted.
        effect->Loop(std::move(images), kFlickerFps);
    }
}

void NoticeEffectManager::SetNoticeIcon(Node& element, NoticeSpot spot, bool isDestroyOnLoad) {
    if (auto* dot = Track<NoticeDot>(NoticeType::noticeIcon, element, isDestroyOnLoad)) dot->Place(spot);
}

void NoticeEffectManager::SetNoticeNumberIcon(Node& element, int number, NoticeSpot spot, bool isDestroyOnLoad) {
    if (!CheckNoticeCondition(isDestroyOnLoad)) return;
    // Looked up before Track, which would refuse a second request. A dot that is there already
    // keeps the `isDestroyOnLoad` it was first given.
    auto* dot = static_cast<NumberDot*>(Find(NoticeType::noticeNumberIcon, element));
    // Track cannot return null here: the scene check has passed above and Find has just shown that
    // the element has no dot.
    if (!dot) dot = Track<NumberDot>(NoticeType::noticeNumberIcon, element, isDestroyOnLoad);
    dot->Place(spot);
    dot->SetNumber(number);
}

// Can be called at each change of a count: it makes the dot, updates it or takes it off. A
// negative count takes it off too, and the dot is scene-bound by default.
void NoticeEffectManager::ShowCount(Node& element, int count, NoticeSpot spot) {
    if (count > 0)
        SetNoticeNumberIcon(element, count, spot);
    else
        SetOffNoticeNumberIcon(element);
}

void NoticeEffectManager::SetFingerPointerCV(Node& element, NoticeSpot spot, bool hasPointer, bool isDestroyOnLoad) {
    if (auto* finger = Track<FingerPointer>(NoticeType::focusFingerCV, element, isDestroyOnLoad)) {
        finger->Place(spot);
        finger->Show(hasPointer);
    }
}

void NoticeEffectManager::SetFingerPointerWS(Node& element, bool isDestroyOnLoad) {
    if (auto* finger = Track<FingerPointer>(NoticeType::focusFingerWS, element, isDestroyOnLoad))
        finger->node().SetLocalPosition({});
}

// Effects that end by themselves

void NoticeEffectManager::SetFlashHighlight(Node& element, Vec2 grow) {
    // Uses Take and not Track, so flashes can overlap on one element and a lasting highlight does
    // not block them.
    auto& box = Take<HighlightBox>(NoticeType::highLightBox, element);
    box.Stretch(grow);
    box.Flash();
    // Covers both halves of the flash, so the box goes back once it has faded out.
    RemoveAfter(HighlightBox::kFlashInTime + HighlightBox::kFlashOutTime, NoticeType::highLightBox, box);
}

void NoticeEffectManager::SetupFlashBuildUp(Node& element, std::vector<Sprite> images, Vec2 position) {
    auto& effect = Take<FrameEffect>(NoticeType::buildUp, element);
    effect.Place({position});
    // No other call here takes from the buildUp pool, so the scale never has to be put back.
    effect.node().SetScale(kBuildUpScale);
    // PlayOnce returns how long the frames last: 6 frames at 12 a second park the effect after
    // half a second.
    RemoveAfter(effect.PlayOnce(std::move(images), kBuildUpFps), NoticeType::buildUp, effect);
}

void NoticeEffectManager::SetUpgradeEffect(Node& element, std::vector<Sprite> images, NoticeSpot spot) {
    PlaySound("merge");
    auto& effect = Take<FrameEffect>(NoticeType::upgradeEffect, element);
    effect.Place(spot);
    RemoveAfter(effect.PlayOnce(std::move(images), kUpgradeFps), NoticeType::upgradeEffect, effect);
}

void NoticeEffectManager::SetTipText(Node& element, Vec2 pos, const TextData& words, bool isUp, bool isDestroyOnLoad) {
    // For a tip, `isDestroyOnLoad` decides only whether the request is accepted during a scene
    // exit. Tips are not registered, so BeforeExitScene does not take them off.
    if (!CheckNoticeCondition(isDestroyOnLoad)) return;
    auto& tip = Take<TipBubble>(NoticeType::tipText, element);
    tip.Show(pos, words, isUp);
    RemoveAfter(kTipTime, NoticeType::tipText, tip);
}

void NoticeEffectManager::SetTitleEffect(Node& element) {
    auto& sparkle = Take<TitleSparkle>(NoticeType::titleEffect, element);
    sparkle.Play();
    // Far longer than the light's sweep of 0.3 seconds, which leaves time for the sparks.
    RemoveAfter(kTitleTime, NoticeType::titleEffect, sparkle);
}

}  // namespace wk
