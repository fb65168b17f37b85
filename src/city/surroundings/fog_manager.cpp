/*
 * Lays fog over the lands that are not open yet and clears it as they open. OnStart reads the
 * story and the number of factories and lays just the fogs still needed. Later a press on the
 * second land's padlock, or the factory that completes the count for the third, fades the fog,
 * hides the padlock and calls on WallEnvManager for the walls.
 */
#include "city/surroundings/fog_manager.hpp"

#include <algorithm>

#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/scene/scenery.hpp"
#include "city/surroundings/wall_env_manager.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/kit/layers.hpp"

namespace wk {
namespace {

constexpr float kOpenSeconds = 0.5f;
// Fog is drawn ahead of its place, to cover what stands in it. The second lies right behind a wall.
constexpr std::array kFogLead{24, 0, 24};
constexpr float kThinnestHaze = 0.5f;
constexpr float kThickestHaze = 0.9f;
constexpr int kShortestBreath = 5;
constexpr int kLongestBreath = 9;
constexpr float kBillow = 0.035f;  // of a bank's size
constexpr double kBillowRate = 0.7;
// From the top of the screen to just below the header and the energy, and the way over which a padlock fades, in
// canvas units.
constexpr float kTopBand = 290;
constexpr float kFadeWay = 80;
constexpr float kTouchableAlpha = 0.5f;

}  // namespace

void FadesUnderTopBar::OnBuild() { group = node().Add<CanvasGroup>(); }

void FadesUnderTopBar::OnLateUpdate() {
    const Rect area = node().WorldRect();
    const float top = Screen::FromWorld({area.min.x, area.max.y}).y;
    // Canvas units by which the padlock's top edge has passed the band's lower edge. On a canvas
    // 1920 high that edge is at 1630: a top at 1670 overlaps by 40, which gives alpha 0.5, the
    // lowest value that still takes touches.
    const float overlap = top - (Screen::CanvasSize().y - kTopBand);
    group->alpha = std::clamp(1 - overlap / kFadeWay, 0.f, 1.f);
    group->blocksRaycasts = group->alpha >= kTouchableAlpha;
}

Task FogMovement::BreatheIE() {
    for (;;) {
        const float alpha = Random::Range(kThinnestHaze, kThickestHaze);
        const float seconds = ToFloat(Random::Range(kShortestBreath, kLongestBreath + 1));
        // The loop has no other pause, so it is this wait that paces it.
        co_await DOTweenManager::TweenChangeAlpha(*node().Get<SpriteRenderer>(), alpha, seconds);
    }
}

void FogManager::OnCreate() {
    lockFog2Btn->onClick.Add(this, [this] { OnClickLockFog2Btn(); });
    GoldMineControl::OnHasNewFactory.Add(this, [this] { OnHasNewFactory(); });
}

void FogManager::OnStart() {
    for (Node* haze : scenery::AddGroup(node(), "envirFog").Children()) {
        haze->Get<SpriteRenderer>()->sorting = OnLayer(Layer::WorldOverlay, -1);
        haze->Add<FogMovement>();
    }

    const TutorialDataManager& story = *TutorialDataManager::Instance;
    if (!story.CheckTut(TutorialData::buildMainBuilding)) SetFog(0);
    lockFog2Btn->SetActive(!story.CheckTut(TutorialData::buildBenefitBuilding));
    if (lockFog2Btn->IsActive()) SetFog(1);
    lockFog3Obj->SetActive(GoldFactoryDataManager::Instance->NumberFactory() < WallEnvManager::kFactoriesForLand3);
    if (lockFog3Obj->IsActive()) SetFog(2);
}

// The banks swell and sink, each out of step with the last.
void FogManager::OnUpdate() {
    for (const Ref<Node>& fog : fogs) {
        if (!fog) continue;
        double phase = Time::Real() * kBillowRate;
        // The sine swings between -1 and 1, so the scale runs from 1 down to 0.93; the phase moves
        // on 2 radians per bank.
        for (Node* bank : fog->Children()) bank->SetScale(1 - kBillow * (1 + static_cast<float>(std::sin(phase += 2))));
    }
}

void FogManager::SetFog(int order) {
    // Without this a second call would lay another group on top of the first. OpenFog leaves the
    // entry set, so a fog once opened is not laid again.
    if (fogs[order]) return;
    fogs[order] = scenery::AddGroup(node(), "landFog" + std::to_string(order));
    for (Node* bank : fogs[order]->Children()) bank->Get<SpriteRenderer>()->sorting.order += kFogLead[order];
}

void FogManager::OpenFog(int order) {
    if (!fogs[order]) return;
    for (Node* bank : fogs[order]->Children())
        DOTweenManager::TweenChangeAlpha(*bank->Get<SpriteRenderer>(), 0, kOpenSeconds);
}

void FogManager::OnClickLockFog2Btn() {
    OpenFog(1);
    lockFog2Btn->SetActive(false);
    WallEnvManager::Instance->SetWall2();
}

void FogManager::OnHasNewFactory() {
    // Equal, not at least: the land opens at the 22nd factory, and later ones pass by. A game
    // loaded at or beyond that count is handled in OnStart.
    if (GoldFactoryDataManager::Instance->NumberFactory() != WallEnvManager::kFactoriesForLand3) return;
    OpenFog(2);
    lockFog3Obj->SetActive(false);
    WallEnvManager::Instance->SetWall3();
}

}  // namespace wk
