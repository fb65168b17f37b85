/*
 * Sites circulate between the pool and the plots: one is taken out or created, moved under a plot,
 * cleared of what its last use left, and handed over. It comes back through TakeBack once its
 * hammering is over.
 */
#include "city/buildings/build_construction_control.hpp"

#include "engine/canvas/canvas.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/kit/layers.hpp"

namespace wk {
namespace {

constexpr float kFadeInTime = 0.5f;

}  // namespace

void BuildConstructionControl::OnBuild() {
    listAvailableTrans = node().AddChild("listAvailableTrans");
    // Inactive, so that the pooled sites under it are not drawn.
    listAvailableTrans->SetActive(false);
}

AnimBuildTwControl& BuildConstructionControl::SetAnimBuild(Node& parent, int orderInLayer) {
    AnimBuildTwControl& site = GetAnimBuild();
    site.node().SetParent(parent);
    site.node().SetLocalPosition({});
    Setup(site, orderInLayer);
    return site;
}

AnimBuildTwControl& BuildConstructionControl::GetAnimBuild() {
    if (listAvailableAnimBuild.empty()) return listAvailableTrans->AddChild("site").Add<AnimBuildTwControl>();
    AnimBuildTwControl& site = *listAvailableAnimBuild.front();
    listAvailableAnimBuild.erase(listAvailableAnimBuild.begin());
    return site;
}

// A returned site has a hidden picture and may carry the old plot's listeners, so its parts are
// put back to a quiet state. SetupForBuilding must come after this, or its icon and taps would be
// switched off again.
void BuildConstructionControl::Setup(AnimBuildTwControl& site, int orderInLayer) {
    site.buildSpriteRend->SetActive(true);
    site.buildSpriteRend->interactable = false;
    site.buildSpriteRend->OnClick.Clear();
    site.hammer->SetActive(false);
    site.noticeIconBtn->SetActive(false);
    site.noticeIconBtn->onClick.Clear();

    // The parts stack upward from the given order: with 10, the picture lies at 10, the hammer at
    // 11 and the icon's canvas at 12.
    site.buildSpriteRend->SetSorting(OnLayer(Layer::World, orderInLayer));
    site.hammer->sorting = OnLayer(Layer::World, orderInLayer + 1);
    site.canvas->sorting = OnLayer(Layer::World, orderInLayer + 2);
}

void BuildConstructionControl::SetupForBuilding(AnimBuildTwControl& site, bool hasAnim) {
    site.noticeIconBtn->SetActive(true);
    site.buildSpriteRend->interactable = true;
    if (hasAnim) site.noticeIcon->AnimNoticeIcon();
}

void BuildConstructionControl::TakeBack(AnimBuildTwControl& site) {
    listAvailableAnimBuild.emplace_back(site);
    site.node().SetParent(*listAvailableTrans);
}

void BuildConstructionControl::BuildEnvironment(Node& trans, Action onDone) {
    const Ref<SpriteRenderer> picture = trans.Get<SpriteRenderer>();
    // Made transparent rather than inactive, because the site hangs under this node and needs an
    // active parent.
    picture->color.a = 0;
    const auto fadeIn = [picture] { DOTweenManager::TweenChangeAlpha(*picture, 0, 1, kFadeInTime); };
    Instance->SetAnimBuild(trans, picture->sorting.order)
        .AnimBuild(AnimBuildTwControl::kUsualStrokes, fadeIn, std::move(onDone));
}

}  // namespace wk
