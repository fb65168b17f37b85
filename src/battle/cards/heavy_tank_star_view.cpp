/*
 * Shows a tier as a centred row of stars, built once at the largest count and then switched on,
 * moved and given a sprite for the tier.
 */
#include "battle/cards/heavy_tank_star_view.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "ui/kit/basics.hpp"

namespace wk {

void HeavyTankStarView::OnBuild() {
    const float side = node().Size().y;
    for (int i = 0; i < BattleDataManager::starTankMax; ++i) kit::Picture(node(), "star", at::Centre(0, 0, side, side));
}

void HeavyTankStarView::SetupTierStar(int tier) {
    const auto [kind, count] = BattleDataManager::StarUnit(tier);
    for (int i = 0; i < node().ChildCount(); ++i) {
        Node& star = node().Child(i);
        star.SetActive(i < count);
        // Centres the visible stars: with a width of 58, three stand at -58, 0 and 58, and two at
        // -29 and 29.
        star.placement.position.x = (ToFloat(i) - ToFloat(count - 1) / 2) * star.Size().x;
        star.Get<Image>()->sprite = LoadSource::StarTierSprite(kind);
    }
}

}  // namespace wk
