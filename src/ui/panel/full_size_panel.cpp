/*
 * Joins panels into a tree and moves the open state through it. Opening goes down through first
 * children to a leaf, then opens that leaf and its ancestors up to the root; closing goes up while
 * no child is left open, then down through the descendants. Both end in ActiveSelf or
 * DeactiveSelf, which return at once if the state already fits, so the walks may overlap.
 */
#include "ui/panel/full_size_panel.hpp"

#include <algorithm>

#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"

namespace wk {

kit::Frame FullSizePanel::BuildScreen(kit::FrameOptions options) {
    const kit::Frame frame = kit::FrameScreen(JoinParent(), node().Name(), std::move(options));
    panel = frame.root;
    panel->SetActive(false);
    return frame;
}

Node& FullSizePanel::BuildBlank() {
    panel = JoinParent().AddChild(node().Name(), at::Fill());
    panel->SetActive(false);
    return *panel;
}

void FullSizePanel::HoldChildrenIn(Node& area) { childPanels = area.AddChild("childPanels", at::Fill()); }

Node& FullSizePanel::JoinParent() {
    // The search starts at the parent node, so this panel is not itself a candidate.
    parentPanel = node().Parent() ? node().Parent()->GetInParents<FullSizePanel>() : nullptr;
    Require(static_cast<bool>(parentPanel), "a panel is made by AddPanel");
    parentPanel->childrenPanelList.emplace_back(this);
    // The first child makes the holder over the parent's whole panel, unless HoldChildrenIn has
    // already chosen an area.
    if (!parentPanel->childPanels) parentPanel->HoldChildrenIn(*parentPanel->panel);
    return *parentPanel->childPanels;
}

void FullSizePanel::OpenPanel(bool anim) { LastChildClose().ActivePanel(anim); }

void FullSizePanel::ActivePanel(bool anim) {
    // Only the leaf is animated; its ancestors appear behind it at once.
    ActiveSelf(anim);
    if (parentPanel) parentPanel->ActivePanel(false);
}

void FullSizePanel::ActiveSelf(bool anim) {
    if (IsOpen) return;
    OnChangeStatePanel(true);
    // Raised while IsOpen and the sibling order are still the old ones, so a listener that asks
    // for the top gets the panel about to be covered.
    BeforeHasPanelOpen(*this);
    panel->SetActive(true);
    if (anim) DOTweenManager::ScaleOpen(*panel);
    IsOpen = true;
    panel->SetAsLastSibling();
    ShowPanel();
}

void FullSizePanel::ClosePanel() {
    PlaySound("05_BackButton");
    DeactiveParent();
    for (const auto& child : childrenPanelList) child->DeactiveChildren();
}

void FullSizePanel::DeactiveParent() {
    DeactiveSelf();
    // With B as the only open child of A, closing B closes A too; a second open child stops the
    // walk at A.
    if (parentPanel && !parentPanel->CheckOpen()) parentPanel->DeactiveParent();
}

void FullSizePanel::DeactiveChildren() {
    DeactiveSelf();
    for (const auto& child : childrenPanelList) child->DeactiveChildren();
}

void FullSizePanel::DeactiveSelf() {
    if (!IsOpen) return;
    OnChangeStatePanel(false);
    panel->SetActive(false);
    IsOpen = false;
    panel->SetAsFirstSibling();
    // Raised after the flag and the order have changed, so a search for the top no longer finds
    // this panel.
    OnHasPanelClose();
    HidePanel();
}

// Opening moves a panel to the front and closing to the back, so the frontmost child is the newest open one, if any is.
FullSizePanel* FullSizePanel::LastChildOpen() {
    // Only a leaf can return itself: a panel with children gives null when its frontmost child is
    // closed, even if it is open.
    if (childrenPanelList.empty()) return IsOpen ? this : nullptr;
    for (const auto& child : childrenPanelList)
        if (child->IsOpen && child->panel.Get() == childPanels->Children().back()) return child->LastChildOpen();
    return nullptr;
}

FullSizePanel& FullSizePanel::LastChildClose() {
    // The first child by order of adding, which opening and closing don't change.
    return childrenPanelList.empty() ? *this : childrenPanelList.front()->LastChildClose();
}

bool FullSizePanel::CheckOpen() const {
    if (childrenPanelList.empty()) return IsOpen;
    return std::ranges::any_of(childrenPanelList, [](const auto& child) { return child->IsOpen; });
}

}  // namespace wk
