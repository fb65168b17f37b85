// The root of a scene's full-screen panels. It is open while any of them is.
#pragma once

#include "ui/panel/full_size_panel.hpp"

namespace wk {

class FullSizePanelManager : public Singleton<FullSizePanelManager, FullSizePanel> {
public:
    // For the top bar.
    static inline Event<bool> DisplayAllUI;
    static inline Event<> AnimShowAllUI;
    static inline Event<> AnimHideAllUI;

    virtual void Back(bool isSound);
    virtual void CloseLastChild();

protected:
    void OnBuild() override;
    void OnCreate() override;

    virtual void ActionOnChangeStatePanel(bool isOpen);
    virtual void ActionOnHasPanelClose();
    virtual void ActiveBeforeHasPanelOpen(FullSizePanel& opening);
};

// A scene's step that adds a T, named `name`, to the panels of the manager that an earlier step made.
template <std::derived_from<FullSizePanel> T>
auto PanelStep(const char* name) {
    return [name](Node& root) { root.GetInChildren<FullSizePanelManager>()->AddPanel<T>(name); };
}

}  // namespace wk
