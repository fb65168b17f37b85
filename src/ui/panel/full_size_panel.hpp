// The base of screens that cover the scene. They form a tree, in which the one opened last is the top.
#pragma once

#include <vector>

#include "ui/kit/frames.hpp"

namespace wk {

// The controllers' nodes mirror the tree and stay active; only `panel` is hidden.
class FullSizePanel : public Component {
public:
    static inline Event<FullSizePanel&> BeforeHasPanelOpen;
    static inline Event<> OnHasPanelClose;

    Event<bool> OnChangeStatePanel;  // just before it opens (true) or closes
    Ref<Node> panel;
    Ref<FullSizePanel> parentPanel;
    std::vector<Ref<FullSizePanel>> childrenPanelList;
    bool IsOpen = false;
    bool IsShow = false;  // open, and not covered by another

    // Builds a panel one level below this one.
    template <std::derived_from<FullSizePanel> T>
    T& AddPanel(std::string name) {
        return node().AddChild(std::move(name)).Add<T>();
    }

    // Opens its first child's branch, itself and its ancestors.
    virtual void OpenPanel(bool anim);
    // Closes itself, the ancestors left without an open child, and its descendants.
    virtual void ClosePanel();
    // It has become the top, and has stopped being so.
    virtual void ShowPanel() { IsShow = true; }
    virtual void HidePanel() { IsShow = false; }

    // The top open panel of this subtree, or null.
    FullSizePanel* LastChildOpen();
    // The leaf that opening this panel leads to.
    FullSizePanel& LastChildClose();
    // With children, whether any of them is open.
    bool CheckOpen() const;

protected:
    // One of these is the first line of a panel's OnBuild. They make `panel`, hidden, inside the parent panel: the
    // kit's full-screen frame, or an empty node that fills the room it is given.
    kit::Frame BuildScreen(kit::FrameOptions options = {});
    Node& BuildBlank();
    // For a panel with pages: its children fill this area instead of the screen. Call it before AddPanel.
    void HoldChildrenIn(Node& area);

private:
    Node& JoinParent();
    void ActivePanel(bool anim);
    void ActiveSelf(bool anim);
    void DeactiveParent();
    void DeactiveChildren();
    void DeactiveSelf();

    Ref<Node> childPanels;  // holds nothing else, since their order says which is the top
};

}  // namespace wk
