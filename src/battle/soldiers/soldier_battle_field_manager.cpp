/*
 * Keeps the soldiers in their slots, merges pairs and recycles the removed ones. SpawnSolider
 * takes a soldier from its kind's pool or builds one, and marks the slot, the list of its kind and
 * the battle data together; RemoveSoliderOnBattle undoes all three. UpgradeSolider is built from
 * these two: it removes a ready pair and spawns the next kind. The slot frames glow while a kind
 * has a pair to merge, and in auto mode a finished summon tries the next merge by itself.
 */
#include "battle/soldiers/soldier_battle_field_manager.hpp"

#include <array>

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "battle/deploy/spawn_soldier_manager.hpp"
#include "battle/hud/battle_field_ui_manager.hpp"
#include "battle/results/result_battle_manager.hpp"
#include "battle/soldiers/army_objects.hpp"
#include "battle/soldiers/solider_battle_field_control.hpp"
#include "battle/tanks/heavy_tank_battle_field_manager.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/fault.hpp"
#include "engine/render/picking.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/assets/scene_asset_bundle_loader.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/layers.hpp"

namespace wk {
namespace {

constexpr int kSheetFrames = 48;
constexpr std::string_view kMergeGlow = "Textures/Battle/merge_glow";
constexpr Sorting kSlotFrame = OnLayer(Layer::Ground, 2);
constexpr Sorting kPad = OnLayer(Layer::Ground, 1);
constexpr Sorting kLiftedBody{ResultBattleManager::kGuideSorting.layer, 7};
constexpr Sorting kLiftedFrame{ResultBattleManager::kGuideSorting.layer, 6};

std::array<int, SoldierBattleFieldManager::kSlots>& LineUp() {
    return BattleDataManager::Instance->data.listOrderSolidersInBattle;
}

bool IsAuto() { return BattleFieldUIManager::Instance && BattleFieldUIManager::Instance->isAuto; }

}  // namespace

void SoldierBattleFieldManager::OnBuild() {
    for (int slot = 0; slot < kSlots; ++slot) {
        Node& frame = node().AddChild("slot" + std::to_string(slot));
        frame.SetLocalPosition(SoldierSlotPosition(slot));
        // The frame's enabled flag is also the record of whether the slot glows, so it starts off.
        frame.Add<SpriteRenderer>(Sprite{}, kSlotFrame).SetEnabled(false);
        frame.AddChild("pad").Add<SpriteRenderer>(Resources::LoadSprite("Textures/Battle/slot_pad"), kPad);
        slotData[slot].slotSoliderTrans = &frame;
    }
}

void SoldierBattleFieldManager::OnCreate() {
    constexpr std::array<std::string_view, 1> kSounds{"merge"};
    PrepareSounds(kSounds);
}

void SoldierBattleFieldManager::OnDestroy() {
    OnSoliderReady.Clear();
    OnSoliderSpawn.Clear();
    OnChangeSoliderNumber.Clear();
}

void SoldierBattleFieldManager::InitSoldiderSource() {
    ArmiesBattleFieldManager::LoadSprites();
    for (int kind = 0; kind < kKinds; ++kind) {
        listSoliderSources[kind] = SceneAssetBundleLoader::GetSoldierAnimBattle(kind);
        if (static_cast<int>(std::ssize(listSoliderSources[kind])) < kSheetFrames)
            ReportContentFault("A soldier's battle sheet is short of frames");
    }
    listMergeSprites = Resources::LoadSprites(kMergeGlow);
}

bool SoldierBattleFieldManager::SpawnSolider() {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slotData[slot].isHas) continue;
        SpawnSolider(0, slot, false, {});
        return true;
    }
    return false;
}

void SoldierBattleFieldManager::SpawnSolider(int id, int slot, bool isInit, Action onDone) {
    // Merging two of the last kind asks for one kind more, which comes out as a random tank. The
    // soldiers' slot then stays empty.
    if (id > kLastKind) {
        if (HeavyTankBattleFieldManager::Instance) HeavyTankBattleFieldManager::Instance->RandomNewTank();
        return;
    }
    // The id and slot are used as indexes below, so bad ones stop here, as does a taken slot.
    if (id < 0 || slot < 0 || slot >= kSlots || slotData[slot].isHas) return;
    ListSoliderTier& tier = listSoliders[id];
    Ref<SoliderBattleFieldControl> solider;
    // Pooled soldiers may have been destroyed meanwhile; their empty references are dropped until
    // a live one turns up.
    while (!solider && !tier.listAvailableSolider.empty()) {
        solider = tier.listAvailableSolider.back();
        tier.listAvailableSolider.pop_back();
    }
    if (!solider) solider = &BuildSolider(*ArmiesBattleFieldManager::Instance->listAvailableArmiesTrans, id);
    Node& unit = solider->node();
    // Placed before SetupArmy, which reads the world position to sort the body.
    unit.SetParent(*slotData[slot].slotSoliderTrans);
    unit.SetLocalPosition({});
    unit.SetActive(true);

    solider->slotInBattleField = slot;
    // Listed and marked at once, though the soldier is not ready yet: the slot must not be given
    // away during the summon.
    tier.listCurrentSolider.push_back(solider);
    slotData[slot].isHas = true;
    // When the summon ends, the glow is updated before a merge is tried, since the merge may take
    // this soldier away.
    solider->SetupArmy(id, slot, WhileAlive(this, [this, solider, id, onDone] {
                           UpdateUpgradeStatusListSolidersSlot(id);
                           if (solider) CheckAndUpgrade(*solider);
                           OnSoliderReady(id);
                           if (onDone) onDone();
                       }));
    ++numberSolider;
    OnChangeSoliderNumber(numberSolider);
    OnSoliderSpawn(id);
    LineUp()[slot] = id;
    if (id != 0 && !isInit && !IsAuto() && BattleFieldUIManager::Instance)
        BattleFieldUIManager::Instance->ViewSoliderProfile(*solider);
}

bool SoldierBattleFieldManager::IsUpgradeable(int id) const {
    if (id < 0 || id >= kKinds) return false;
    const auto& current = listSoliders[id].listCurrentSolider;
    // Soldiers still being summoned do not count: three of a kind with only one ready are not a
    // pair.
    return std::ranges::count_if(current, [](const auto& s) { return s && s->isReady; }) > 1;
}

void SoldierBattleFieldManager::CheckAndUpgrade(SoliderBattleFieldControl& solider) {
    if (IsAuto() && IsUpgradeable(solider.id)) UpgradeSolider(solider, false);
}

void SoldierBattleFieldManager::UpgradeSolider(SoliderBattleFieldControl& solider, bool isUpgradedAtThisSolider) {
    if (!solider.isReady) return;
    const int kind = solider.id;
    auto& current = listSoliders[kind].listCurrentSolider;
    // The first ready one other than this soldier: a partner still being summoned cannot merge.
    const auto partnerAt =
        std::ranges::find_if(current, [&](const auto& s) { return s && s.Get() != &solider && s->isReady; });
    if (partnerAt == current.end()) return;
    // Copied out of the list, because removing the soldiers erases from it and partnerAt is then
    // no longer valid.
    Ref<SoliderBattleFieldControl> partner = *partnerAt;
    PlaySound("merge", {.ignoreIfPlaying = true});
    // The slot is read while both still stand. With this soldier in slot 5 and the partner in slot
    // 7, the new one goes to 5 when isUpgradedAtThisSolider is true and to 7 when it is not.
    const int slot = isUpgradedAtThisSolider ? solider.slotInBattleField : partner->slotInBattleField;
    // Both leave first, since SpawnSolider does nothing when the slot is taken.
    RemoveSoliderOnBattle(*partner);
    RemoveSoliderOnBattle(solider);
    SpawnSolider(kind + 1, slot, false, {});
    if (IsAuto() && SpawnSoldierManager::Instance) SpawnSoldierManager::Instance->SpawnAllSoldier();
}

void SoldierBattleFieldManager::UpgradeAllAvailableSoliders() {
    for (int kind = kLastKind; kind >= 0; --kind) UpgradeAllSolidersID(kind);
}

void SoldierBattleFieldManager::UpgradeAllSolidersID(int id) {
    // Ends because each round takes two ready soldiers out and puts no ready one of this kind
    // back: seven ready ones make three merges and leave one.
    while (IsUpgradeable(id)) {
        const auto& current = listSoliders[id].listCurrentSolider;
        const auto first = std::ranges::find_if(current, [](const auto& s) { return s && s->isReady; });
        UpgradeSolider(**first, true);
    }
}

void SoldierBattleFieldManager::RemoveSoliderOnBattle(SoliderBattleFieldControl& solider) {
    const int kind = solider.id;
    const int slot = solider.slotInBattleField;
    // Dead references are swept out along with the soldier.
    std::erase_if(listSoliders[kind].listCurrentSolider, [&](const auto& s) { return !s || s.Get() == &solider; });
    solider.RemoveTheArmyOnBattleField();
    SetArmiesGuideOrder(solider, false);
    solider.node().SetParent(*ArmiesBattleFieldManager::Instance->listAvailableArmiesTrans);
    listSoliders[kind].listAvailableSolider.push_back(&solider);
    slotData[slot].isHas = false;
    // The soldier is off the list by now, so UpdateUpgradeStatusListSolidersSlot below no longer
    // reaches its slot; the glow is put out here.
    SetSlotColor(slot, false);
    --numberSolider;
    OnChangeSoliderNumber(numberSolider);
    UpdateUpgradeStatusListSolidersSlot(kind);
    LineUp()[slot] = BattleData::kEmptySlot;
}

void SoldierBattleFieldManager::UpdateUpgradeStatusListSolidersSlot(int id) {
    const bool isOn = IsUpgradeable(id);
    for (const auto& solider : listSoliders[id].listCurrentSolider)
        if (solider) SetSlotColor(solider->slotInBattleField, isOn);
}

void SoldierBattleFieldManager::SetSlotColor(int order, bool isHasSolider) {
    SlotData& slot = slotData[order];
    auto* frame = slot.slotSoliderTrans->Get<SpriteRenderer>();
    // Returning when nothing changes keeps a glow that is running from starting again at its first
    // frame.
    if (frame->IsEnabled() == isHasSolider) return;
    frame->SetEnabled(isHasSolider);
    slot.mergeAnim.Stop();
    if (!isHasSolider || listMergeSprites.empty()) return;
    frame->sorting = kSlotFrame;
    slot.mergeAnim = PlayFrames(*frame, listMergeSprites, kArmyFramesPerSecond, true, *this);
}

bool SoldierBattleFieldManager::IsSlotGlowing(int order) const {
    return slotData[order].slotSoliderTrans->Get<SpriteRenderer>()->IsEnabled();
}

void SoldierBattleFieldManager::SetArmiesGuideOrder(SoliderBattleFieldControl& solider, bool isAbove) {
    if (solider.body)
        solider.body->sorting =
            isAbove ? kLiftedBody : OnLayer(Layer::World, Master::OrderOnMap(solider.node().WorldPosition()));
    auto* frame = slotData[solider.slotInBattleField].slotSoliderTrans->Get<SpriteRenderer>();
    frame->sorting = isAbove ? kLiftedFrame : kSlotFrame;
    // The hit area takes the body's order, so that clicks meet the soldier drawn on top.
    if (auto* hit = solider.body ? solider.body->node().Get<HitArea>() : nullptr) hit->sorting = solider.body->sorting;
}

}  // namespace wk
