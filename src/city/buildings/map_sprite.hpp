// A picture on the map that can be tapped.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {

class HitArea;

class MapSprite : public Click2dItem {
public:
    // It takes taps on a block with this square footprint and this height, in the units of the drawing.
    MapSprite(Sprite sprite, float footprint, float height);

    Ref<SpriteRenderer> renderer;

    int Order() const { return renderer->sorting.order; }
    // For drawing and picking alike.
    void SetSorting(Sorting sorting);

private:
    void OnBuild() override;

    Sprite firstSprite;
    float footprint;
    float height;
    Ref<HitArea> hitArea;
};

}  // namespace wk
