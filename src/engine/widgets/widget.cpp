/*
 * Keeps one interactable flag, and answers a press only if both that flag and the canvas groups
 * allow it; the tint follows the flag alone.
 */
#include "engine/widgets/widget.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/render/picking.hpp"

namespace wk {

void Widget::SetDisabledTint(Color tint) {
    disabledTint_ = tint;
    ShowTint();
}

void Widget::SetTouchMargin(float margin) { hitArea_->margin = margin; }

void Widget::SetInteractable(bool isInteractable) {
    isInteractable_ = isInteractable;
    ShowTint();
}

bool Widget::AnswersPress() const { return isInteractable_ && CanvasGroup::IsInteractable(node()); }

void Widget::OnBuild() { hitArea_ = node().Add<HitArea>(); }

void Widget::ShowTint() {
    // Added on the first disabling; until then the colour is merely stored.
    if (!tint_ && !isInteractable_) tint_ = node().Add<Tint>();
    if (tint_) tint_->color = isInteractable_ ? kWhite : disabledTint_;
}

}  // namespace wk
