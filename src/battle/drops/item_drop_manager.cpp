/*
 * Floats a "+amount" with a currency icon up from a spot on the battlefield. Markers are pooled:
 * one is taken from the available list, moved under this node, raised and faded in game time, then
 * returned when the rise completes. A marker is in one of the two lists at a time, and the pool's
 * parent is inactive, which hides the markers waiting there.
 */
#include "battle/drops/item_drop_manager.hpp"

#include <algorithm>
#include <string>

#include "battle/army/battle_data_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/field/camera_battle_field.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/tween/motions.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/basics.hpp"
#include "ui/kit/layers.hpp"

namespace wk {
namespace {

Node& MakeMarker(Node& parent) {
    Node& marker = kit::WorldCanvas(parent, "marker", {}, OnLayer(Layer::WorldOverlay, 20));
    Text& amount = kit::Label(marker, "amount", at::Centre(30, 0, 220, 90), kit::Outlined(64).Left());
    // It shows over zombies wherever the camera has zoomed to.
    amount.isDrawnFromFewSizes = true;
    amount.KeepReady(U"+0123456789");
    // Laid out once at its longest, so that an amount later finds the room.
    amount.SetText("+88888888888");
    // Called for the layout it causes; the answer is not used.
    amount.Overflows();
    kit::Picture(marker, "icon", at::Centre(-60, 0, 90, 90));
    return marker;
}

}  // namespace

void ItemDropManager::OnBuild() {
    listAvailableTrans = node().AddChild("listAvailableTrans");
    listAvailableTrans->SetActive(false);
}

void ItemDropManager::OnCreate() {
    // Fetches the potion icon ahead, so the first zombie's death finds it in the list.
    Icon(CurrencyType::potion);
    availableList.reserve(2 * kMarkersAhead);
    currentList.reserve(2 * kMarkersAhead);
    while (std::ssize(availableList) < kMarkersAhead) availableList.emplace_back(MakeMarker(*listAvailableTrans));
    // Relies on kMarkersAhead being at least 1, since front() needs an element.
    if (const Text* amount = availableList.front()->GetInChildren<Text>())
        CameraBattleField::PrepareText(*amount, amount->node().LocalToWorld().yAxis.Length());
}

// Looks the icon up in a short list and loads it only the first time a currency is asked for.
const Sprite& ItemDropManager::Icon(CurrencyType currencyType) {
    for (const auto& [type, icon] : icons)
        if (type == currencyType) return icon;
    return icons.emplace_back(currencyType, LoadSource::SmallIconCurrency(currencyType)).second;
}

// Stops the tweens of markers still in flight, both the rise on the marker and the fade on its
// icon.
void ItemDropManager::OnDestroy() {
    for (const Ref<Node>& marker : currentList) {
        if (!marker) continue;
        Tweens::Kill(*marker);
        if (Image* icon = marker->GetInChildren<Image>()) Tweens::Kill(*icon);
    }
}

Node& ItemDropManager::TakeMarker() {
    // The pool grows when more markers are in flight than were made ahead, so no drop is skipped.
    if (availableList.empty()) availableList.emplace_back(MakeMarker(*listAvailableTrans));
    Node& marker = *availableList.back();
    availableList.pop_back();
    currentList.emplace_back(marker);
    return marker;
}

void ItemDropManager::Release(Node& marker) {
    std::erase(currentList, Ref<Node>(marker));
    marker.SetParent(*listAvailableTrans);
    availableList.emplace_back(marker);
}

// The rise and the fade run side by side, but only the end of the rise returns the marker and
// calls onDone.
void ItemDropManager::SetItemUp(CurrencyType currencyType, int value, Vec2 worldPos, Action onDone) {
    Node& marker = TakeMarker();
    marker.SetParent(node());
    marker.SetWorldPosition(worldPos);
    if (Text* amount = marker.GetInChildren<Text>()) amount->SetText("+" + std::to_string(value));
    Image* icon = marker.GetInChildren<Image>();
    if (icon) {
        icon->sprite = Icon(currencyType);
        Tweens::Kill(*icon);  // a marker back from the pool may still be fading from its last rise
        icon->color.a = 1;
    }
    tween::Move(marker, tween::Space::World, worldPos + Vec2{0, kRise}, kRiseSeconds)
        .SetRealTime(false)
        .OnComplete(this, [this, &marker, onDone] {
            // Released before onDone runs, so a drop started from there can reuse this marker.
            Release(marker);
            Call(onDone);
        });
    if (!icon) return;
    Ref<Image> fading(*icon);
    // The fade begins after its own delay, by which time the icon may be gone, hence the Ref and
    // its test.
    Start(Master::WaitAndDoIE(
        kFadeDelay,
        [fading] {
            if (fading) DOTweenManager::TweenChangeAlpha(*fading, 0, kFadeSeconds).SetRealTime(false);
        },
        false));
}

void ItemDropManager::PotionOnZombieDead(Vec2 zombiePos) {
    // Without a drop manager or a battle there is nothing to show, and the call is ignored.
    if (!Instance || !BattleFieldControl::Instance) return;
    const int potion = PotionShown(BattleFieldControl::Instance->roundData.potionPerZombie,
                                   BattleDataManager::Instance->levelOfDifficult);
    Instance->SetItemUp(CurrencyType::potion, potion, zombiePos);
}

}  // namespace wk
