/*
 * Folds each scope's settings into the DrawState it is given, and answers questions about canvases
 * and groups by walking from a node up through its parents.
 */
#include "engine/canvas/canvas.hpp"

#include "engine/core/node.hpp"

namespace wk {

void Canvas::OnBuild() {
    if (kind_ == Kind::Screen) node().PinToScreen();
    if (kind_ == Kind::World) node().SetScale(1 / kSpriteUnitsPerWorldUnit);
}

void Canvas::Apply(DrawState& state) const {
    // With overrideSorting off, a canvas still uses its own sorting when no canvas is around it to
    // inherit from.
    if (overrideSorting || !state.isInCanvas) state.canvasSorting = sorting;
    state.isInCanvas = true;
}

bool CanvasGroup::IsInteractable(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    // A disabled group is skipped, and no group can unlock what one above it locks.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !node.Parent() || IsInteractable(*node.Parent());
}

void CanvasGroup::Apply(DrawState& state) const {
    state.alpha *= Clamp01(alpha);
    state.blocksRaycasts &= blocksRaycasts;
}

void Clip::Apply(DrawState& state) const { state.clip = state.clip.Intersection(state.toScreen.Bounds(state.rect)); }

Canvas* TopmostCanvas(const Node& node) {
    Canvas* topmost = nullptr;
    for (const Node* at = &node; at; at = at->Parent())
        if (auto* canvas = at->Get<Canvas>(); canvas && at->IsActiveInHierarchy()) topmost = canvas;
    return topmost;
}

}  // namespace wk
