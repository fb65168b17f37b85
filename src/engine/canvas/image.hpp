// A picture or a solid colour in a canvas. A sprite with a border is nine-sliced.
#pragma once

#include "engine/canvas/graphic.hpp"

namespace wk {

// Where a filled image starts. Radial fills sweep a whole turn about the middle, starting at that side.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, RadialTop, RadialRight, RadialBottom, RadialLeft };

class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color tint = kWhite) : sprite(std::move(sprite)) { color = tint; }

    Sprite sprite;  // none is a solid colour
    bool isBlankWithoutSprite = false;
    bool preserveAspect = false;  // a nine-slice picture always fills its box
    bool tiled = false;           // repeats the picture from the bottom left
    float sliceScale = 1;         // of borders and tiles
    Fill fill = Fill::None;
    float fillAmount = 1;  // a nine-slice bar shortens and keeps its caps; any other picture is cut
    bool fillClockwise = true;

    void SetNativeSize();
    void Draw(Batcher& batcher, const DrawState& state) const override;
};

}  // namespace wk
