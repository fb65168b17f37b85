/*
 * Connects the panel to the main building, sets up its rows on start, and finds or scrolls to a
 * row by its place in listUpgradeLvTw.
 */
#include "city/buildings/upgraded_construction_manager.hpp"

#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "foundation/audio/music_global.hpp"
#include "story/tutorial/tutorial_manager.hpp"

namespace wk {

void UpgradedConstructionManager::OnCreate() {
    ConstructionManager::GetBuilding(BuildingType::MainBuilding)->twPanel = this;
}

void UpgradedConstructionManager::OnStart() {
    for (const auto& row : listUpgradeLvTw) row->Setup();
}

void UpgradedConstructionManager::OpenPanel(bool anim) {
    PlaySound("01_ClickNext");
    FullSizePanel::OpenPanel(anim);
    TutorialManager::Instance->MainBuildingTut();
}

int UpgradedConstructionManager::GetIndexConstruction(ConstructionType construction) const {
    const auto row = std::ranges::find(listUpgradeLvTw, construction, [](auto& it) { return it->constructionType; });
    return row == listUpgradeLvTw.end() ? -1 : static_cast<int>(row - listUpgradeLvTw.begin());
}

void UpgradedConstructionManager::SetPosInList(int order) {
    // Leaves the tier above in view: tier 3 scrolls to 900, the top of tier 2. Tier 0 would give
    // -450 and is clamped to 0. An order of -1 makes at() throw.
    const float tierAbove = ToFloat(listUpgradeLvTw.at(order)->tierInList - 1) * kTierHeight;
    list->SetOffset(std::clamp(tierAbove, 0.0f, list->MaxOffset()));
}

}  // namespace wk
