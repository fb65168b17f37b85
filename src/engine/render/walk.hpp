// The one walk over the stage that drawing and picking are both built on.
#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/stage.hpp"
#include "engine/render/drawable.hpp"

namespace wk {

inline Affine WorldToScreen() {
    return Affine::From(Screen::CanvasSize() / 2, 0, {1, 1}) * Screen::CanvasRootToWorld().Inverse();
}

// The part of a rectangle in a node's space that can be seen, in screen points.
inline Rect SeenPart(const Rect& bounds, const DrawState& state) {
    return state.toScreen.Bounds(bounds).Intersection(state.clip);
}

namespace detail {

inline void EnterNode(const Node& node, DrawState& state) {
    if (node.IsPinnedToScreen()) {
        // Not through the camera: its rounding would make the interface shiver as it pans.
        state.toScreen = Affine::From(Screen::CanvasSize() / 2, 0, {1, 1});
        state.rect = node.LocalRect();
    } else {
        state.toScreen = state.toScreen * node.LocalToParent(state.rect);
        state.rect = node.placement.RectIn(state.rect);
    }
    for (const auto& component : node.Components())
        if (component->Role() == DrawRole::Scope && component->IsRunning())
            static_cast<const DrawScope&>(*component).Apply(state);
}

template <class Enter, class Visit>
void Walk(const Node& node, DrawState state, const Enter& enter, const Visit& visit) {
    EnterNode(node, state);
    if (state.clip.IsEmpty() || !enter(state)) return;
    for (const auto& component : node.Components()) {
        const DrawRole role = component->Role();
        if ((role == DrawRole::Drawable || role == DrawRole::HitArea) && component->IsRunning())
            visit(static_cast<Sortable&>(*component), state);
    }
    for (const Node* child : node.Children())
        if (child->IsActive()) Walk(*child, state, enter, visit);
}

}  // namespace detail

// Calls `visit(Sortable&, const DrawState&)` in tree order. A subtree is skipped unless `enter(const DrawState&)`.
template <class Enter, class Visit>
void WalkStage(const Enter& enter, const Visit& visit) {
    const DrawState top{.toScreen = WorldToScreen(), .clip = {{}, Screen::CanvasSize()}};
    detail::Walk(Stage::Root(), top, enter, visit);
}

}  // namespace wk
