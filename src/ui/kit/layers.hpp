// The game's sorting layers, back to front.
#pragma once

#include "engine/render/drawable.hpp"

namespace wk {

enum class Layer {
    Ground = -1,
    World,  // the default; ordered by Master::OrderOnMap
    WorldOverlay,
    SceneInterface,
    Panels,
    TopBar,
    FocusOverlay,
    Dialogs,
    Tutorial,
    LevelUp,
    Reveal,
    FlyingIcons,
    FlashTexts,
    Blockers,
    Video,
    Loading,
    TouchEffects,
};

constexpr Sorting OnLayer(Layer layer, int order = 0) { return {static_cast<int>(layer), order}; }

}  // namespace wk
