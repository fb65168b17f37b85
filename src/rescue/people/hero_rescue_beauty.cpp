/*
 * Adds death by lava to what kills any figure, and announces that death through a static event.
 * The touch handlers let the shared ones act first.
 */
#include "rescue/people/hero_rescue_beauty.hpp"

#include "rescue/map/rescue_tags.hpp"
#include "rescue/people/rescue_figures.hpp"

namespace wk {

HeroRescueBeauty& HeroRescueBeauty::Build(Node& node, bool facesLeft) {
    auto& beauty = node.Add<HeroRescueBeauty>();
    beauty.image->flipX = facesLeft;
    return beauty;
}

void HeroRescueBeauty::OnBuild() {
    BuildFigure(
        {.rig = figure_rig::kBeauty, .size = {0.8f, 1.6f}, .layer = rescue_layer::kPeople, .tag = rescue_tag::kBeauty});
}

void HeroRescueBeauty::OnDestroy() {
    StopAllTasks();
    OnBeautyDie.Clear();
}

void HeroRescueBeauty::OnHeadTouch(Collider& other) {
    HeroRescuePerson::OnHeadTouch(other);
    // Asked again, because the shared handler may just have killed her.
    if (Listens() && other.tag == rescue_tag::kLava) Dead();
}

void HeroRescueBeauty::OnBodyTouch(Collider& other) {
    HeroRescuePerson::OnBodyTouch(other);
    if (Listens() && other.tag == rescue_tag::kLava) Dead();
}

void HeroRescueBeauty::Dead() {
    // Head and body can both touch lava, yet the event must fire once.
    if (!isAlive) return;
    HeroRescuePerson::Dead();
    image->SetActive(false);
    isAlive = false;
    OnBeautyDie();
}

}  // namespace wk
