// The main building's panel: every construction that can be upgraded, as a tree of what caps what.
#pragma once

#include <vector>

#include "city/buildings/upgrade_lv_tw.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class ScrollView;

class UpgradedConstructionManager : public Singleton<UpgradedConstructionManager, FullSizePanel> {
public:
    std::vector<Ref<UpgradeLvTw>> listUpgradeLvTw;

    void OpenPanel(bool anim) override;
    // -1 for one that has no row.
    int GetIndexConstruction(ConstructionType construction) const;
    // Scrolls the row into view.
    void SetPosInList(int order);

private:
    static constexpr float kTierHeight = 450;

    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;

    Ref<ScrollView> list;
};

}  // namespace wk
