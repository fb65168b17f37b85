/*
 * Gives a marker its changing parts once BuildMarker has made them: the signal's rarity, the name
 * plate, the drawing order and the moment it becomes visible. The plate appears on its own
 * schedule, since the name must be measured first.
 */
#include "worldmap/map/object_on_world_map.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "engine/render/picking.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/util/master.hpp"
#include "ui/notice/text_size_calculator.hpp"

namespace wk {
namespace {

// Matches the size nameText is built with in BuildMarker; if only one changes, the plate no longer
// fits its letters.
constexpr float kNameSize = 45;
constexpr float kPlateMargin = 40;
constexpr float kPlateHeight = 80;

}  // namespace

void ObjectOnWorldMap::SetUpSignal() { signalLevelImage->SetActive(false); }

void ObjectOnWorldMap::SetUpSignalOf(SignalType type, int order) {
    const BattleDataManager::Signal signal = BattleDataManager::Instance->ChechHasSignal(type, order);
    // A signal already done counts as none, and the sprite is picked only when there is an open
    // signal to read diffLevel from.
    const bool isOpen = signal && !signal->isDone;
    signalLevelImage->SetActive(isOpen);
    if (isOpen) signalLevelImage->sprite = LoadSource::SignalLevel(signal->diffLevel);
}

void ObjectOnWorldMap::SetName(std::string name) {
    // The size comes through a callback, dropped if the marker is gone by then. A name 200 wide
    // gets a plate 240 by 80.
    TextSizeCalculator::Instance->GetSizeText(name, kNameSize, WhileAlive(this, [this, name](Vec2 size) {
                                                  nameBg->node().SetSize({size.x + kPlateMargin, kPlateHeight});
                                                  nameText->SetLiteral(name);
                                                  nameBg->SetActive(true);
                                              }));
}

void ObjectOnWorldMap::OrderByPosition() {
    const int order = Master::OrderOnMap(node().WorldPosition());
    // Picture and hit area share one order, so that the marker seen in front is also the one
    // tapped.
    bodyRenderer->sorting.order = order;
    hitArea->sorting.order = order;
}

void ObjectOnWorldMap::ShowBody() {
    bodyRenderer->SetActive(true);
    canvas->SetActive(true);
}

}  // namespace wk
