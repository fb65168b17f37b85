/*
 * Puts owned tanks into the battle's slots and takes them out again, reusing tank objects through
 * one pool per kind. A drawn tank comes in two stages: RandomNewTank queues a card, and the
 * collect event later leads to SpawnHeavyTank with the tank's place in the line-up. `slotData` and
 * `inSlot_` describe the same slots and have to change together.
 */
#include "battle/tanks/heavy_tank_battle_field_manager.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "battle/data/heavy_tank_card.hpp"
#include "battle/hud/battle_field_ui_manager.hpp"
#include "battle/soldiers/army_objects.hpp"
#include "battle/tanks/heavy_tank_battle_field_control.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/fault.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/assets/scene_asset_bundle_loader.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/kit/layers.hpp"

namespace wk {
namespace {

constexpr int kSheetFrames = 10;

// Without a battle UI this is false.
bool IsAuto() { return BattleFieldUIManager::Instance && BattleFieldUIManager::Instance->isAuto; }

}  // namespace

void HeavyTankBattleFieldManager::OnBuild() {
    for (int slot = 0; slot < kSlots; ++slot) {
        Node& place = node().AddChild("tankSlot" + std::to_string(slot));
        place.SetLocalPosition(TankSlotPosition(slot));
        place.AddChild("pad").Add<SpriteRenderer>(Resources::LoadSprite("Textures/Battle/tank_pad"),
                                                  OnLayer(Layer::Ground, 1));
        // SpawnHeavyTank parents tanks to this node, so the slots must be built before the first
        // spawn.
        slotData[slot].slotSoliderTrans = &place;
    }
}

void HeavyTankBattleFieldManager::OnCreate() {
    BattleDataManager::OnCollectHeavyTank.Add(
        this, [this](const HeavyTankData& tank, std::optional<TankOrder> order) { OnGetTank(tank, order); });
}

void HeavyTankBattleFieldManager::InitTankSource() {
    for (int kind = 0; kind < kKinds; ++kind) {
        listHeavyTankSources[kind] = SceneAssetBundleLoader::GetTankAnimBattle(kind);
        // A short sheet is reported but still kept; GetListSprite then returns no frames for the
        // directions that do not fit.
        if (static_cast<int>(std::ssize(listHeavyTankSources[kind])) < kSheetFrames)
            ReportContentFault("A heavy tank's battle sheet is short of frames");
    }
}

int HeavyTankBattleFieldManager::GetSlotIndex() const {
    // The save can open fewer slots than exist but not more: 3 gives slots 0 to 2, and 7 is cut to
    // 5.
    const int usable = std::min(BattleDataManager::Instance->data.slotHeavyTanks, kSlots);
    for (int slot = 0; slot < usable; ++slot)
        if (!slotData[slot].isHas) return slot;
    return -1;
}

void HeavyTankBattleFieldManager::SpawnHeavyTank(int dataListOrder, bool isInit) {
    const auto& tanks = BattleDataManager::Instance->data.listHeavyTanksData;
    if (dataListOrder < 0 || dataListOrder >= static_cast<int>(std::ssize(tanks)) || !tanks[dataListOrder]) return;
    const int kind = tanks[dataListOrder]->id;
    if (kind < 0 || kind >= kKinds) return;
    // The slot is found before the pool is touched, so with no free slot no pooled tank is lost.
    const int slot = GetSlotIndex();
    if (slot < 0) return;

    auto& pool = listAvailableHeavyTank[kind];
    Ref<HeavyTankBattleFieldControl> tank;
    // Pooled references whose tank is gone are dropped on the way; a new tank is built only when
    // none is left.
    while (!tank && !pool.empty()) {
        tank = pool.back();
        pool.pop_back();
    }
    if (!tank) tank = &BuildHeavyTank(*ArmiesBattleFieldManager::Instance->listAvailableArmiesTrans, kind);
    tank->node().SetParent(*slotData[slot].slotSoliderTrans);
    tank->node().SetLocalPosition({});
    slotData[slot].isHas = true;
    inSlot_[slot] = tank;
    tank->SetupArmy(dataListOrder, slot, {});
    // The profile opens for a tank won during play, not for the saved line-up or in auto mode.
    if (!isInit && !IsAuto() && BattleFieldUIManager::Instance)
        BattleFieldUIManager::Instance->ViewHeavyTankProfile(*tank);
}

HeavyTankBattleFieldControl* HeavyTankBattleFieldManager::GetTankInSlot(int slot) const {
    // Callers may pass any slot number, and get null for one that is empty or out of range.
    if (slot < 0 || slot >= kSlots || !slotData[slot].isHas) return nullptr;
    return inSlot_[slot].Get();
}

void HeavyTankBattleFieldManager::RemoveTank(int index) {
    HeavyTankBattleFieldControl* tank = GetTankInSlot(index);
    if (!tank) return;
    slotData[index].isHas = false;
    inSlot_[index] = {};
    tank->RemoveTheArmyOnBattleField();
    // Waiting under the pool's node, the tank can be picked up by the next spawn of the same kind.
    tank->node().SetParent(*ArmiesBattleFieldManager::Instance->listAvailableArmiesTrans);
    listAvailableHeavyTank[tank->id].push_back(tank);
}

void HeavyTankBattleFieldManager::RandomNewTank() {
    const int id = BattleDataManager::Instance->GetRandomIdTank();
    // Listeners hear the kind before its card is queued, and so before the tank can reach a slot.
    OnRandomNewTank(id);
    // The reveal grants each card as it is queued; one that arrives while another shows waits its turn.
    GetCardPanel::Instance->ShowCard(std::make_shared<HeavyTankCard>(ToFloat(id)));
}

void HeavyTankBattleFieldManager::OnGetTank(const HeavyTankData& /*tankData*/, std::optional<TankOrder> orderInList) {
    // A collected tank without an order has no line-up entry to spawn from, so the field stays as
    // it is.
    if (orderInList) SpawnHeavyTank(static_cast<int>(*orderInList), false);
}

}  // namespace wk
