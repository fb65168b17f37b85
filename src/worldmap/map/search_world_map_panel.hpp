// Brings one marker of the world map into view: for a signal, a mission's guide or a shortcut of the city.
#pragma once

#include <array>

#include "battle/data/battle_data.hpp"
#include "engine/core/component.hpp"
#include "engine/widgets/slider.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "ui/kit/buttons.hpp"
#include "worldmap/map/object_on_world_map.hpp"

namespace wk {

class SearchWorldMapPanel : public Singleton<SearchWorldMapPanel> {
public:
    static constexpr float kMoveSpeed = 40;
    static constexpr int kKinds = 4;  // zombie spots, cities, rescue camps, hunt camps: only spots are searched

    Ref<Node> searchPanel;
    Ref<KitButton> exitBtn;
    Ref<KitButton> searchBtn;
    Ref<Slider> levelSelectionSlider;                 // a round, from 0 to the frontier or the last round
    std::array<Ref<KitButton>, 2> levelSelectionBtn;  // minus, plus
    Ref<ChangeTextLanguageControl> levelText;
    std::array<Ref<KitButton>, kKinds> typeSelectionBtn;
    int currentTypeSelection = 0;

    // Found by the last search, or none.
    Ref<ObjectOnWorldMap> currentSelectedObj;

    // The camera glides there; a marker the map lacks leaves it at the origin with nothing selected.
    void SearchZombie(int order);
    void SearchPlayerBuilding(int idOrder);
    void SearchRescueBuilding(int order);
    void SearchHuntZombieBuilding(int order);
    void SearchSignal(int order, SignalType type);
    // A spot of the slider's round, at once.
    void SearchZombie();

    void OpenSearchPanel();
    void OnClickSearchBtn();
    void OnClickTypeSelectionBtn(int kind);
    void UpdateLevelText();
    // A finger on the map takes it off.
    void TakeThePointerOff();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void Highlight(int kind, bool isOn);

    void MoveTo(Vec2 position, ObjectOnWorldMap* found, bool isPointed);
    void Select(ObjectOnWorldMap* found);
    void Point();

    Ref<Node> searchFrame;  // what grows in as the panel opens
};

}  // namespace wk
