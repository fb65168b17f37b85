// What stands on the world map: a picture to tap, a name plate over it, and the rarity of a signal that points at it.
#pragma once

#include <string>

#include "battle/data/battle_data.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {

class HitArea;

class ObjectOnWorldMap : public Component {
public:
    Ref<Image> signalLevelImage;
    Ref<SpriteRenderer> bodyRenderer;
    Ref<Click2dItem> body;
    Ref<Node> canvas;
    Ref<Image> nameBg;
    Ref<Text> nameText;
    Ref<Text> levelText;  // spots and cities only

    // Shows the rarity of an open signal at this marker; the base has none.
    virtual void SetUpSignal();

protected:
    struct Look {
        std::string picture;  // under Textures/WorldMap
        Rect hitBox;          // in world units, from the feet
        float plateHeight;    // canvas units above the feet
        bool hasLevel = false;
    };
    void BuildMarker(const Look& look);

    // The plate is measured to the name, once the size has come.
    void SetName(std::string name);
    void SetUpSignalOf(SignalType type, int order);
    void ShowBody();
    // Drawn and picked by where it stands, once it has been placed.
    void OrderByPosition();

    Ref<HitArea> hitArea;
};

}  // namespace wk
