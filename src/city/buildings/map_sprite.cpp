/*
 * Draws a picture and gives it a hit area shaped like a block, not like the picture's rectangle.
 */
#include "city/buildings/map_sprite.hpp"

#include "engine/core/node.hpp"
#include "engine/render/picking.hpp"

namespace wk {

MapSprite::MapSprite(Sprite sprite, float footprint, float height)
    : firstSprite(std::move(sprite)), footprint(footprint), height(height) {}

void MapSprite::OnBuild() {
    renderer = node().Add<SpriteRenderer>(std::move(firstSprite));
    const float reach = footprint / kSpriteUnitsPerWorldUnit;
    const float top = height / kSpriteUnitsPerWorldUnit;
    // The top point is the block's back corner, half a reach above the side corners. Reach 2 and
    // top 3 put the eaves at 2; a low block stops at 0.
    const float eaves = std::max(top - reach / 2, 0.0f);
    hitArea = node().Add<HitArea>(
        std::vector<Vec2>{{0, -reach / 2}, {reach, 0}, {reach, eaves}, {0, top}, {-reach, eaves}, {-reach, 0}});
}

// Both must match, or a tap could go to a building drawn behind another.
void MapSprite::SetSorting(Sorting sorting) { renderer->sorting = hitArea->sorting = sorting; }

}  // namespace wk
