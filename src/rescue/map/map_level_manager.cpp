/*
 * Keeps the map's gem and enemy counts and raises its events when a count is set to zero or the
 * last key piece is done.
 */
#include "rescue/map/map_level_manager.hpp"

#include <algorithm>
#include <array>

#include "rescue/pieces/interacable_obj.hpp"
#include "rescue/scene/hero_rescue_manager.hpp"

namespace wk {
namespace {

constexpr std::array<int, 4> kRewardPackages{61, 21, 1, 66};

}  // namespace

void MapLevelManager::CurrentGemNumb(int value) {
    currentGemNumb_ = std::max(value, 0);
    if (value <= 0) OnLoseAllGem();
}

void MapLevelManager::CurrentZombieNumb(int value) {
    currentZombieNumb_ = std::max(value, 0);
    if (value <= 0) OnAllZombieDie();
}

void MapLevelManager::CheckListKeyAction() {
    // The empty list needs its own test, since all_of holds for no pieces.
    if (listKeyObj.empty() || !HeroRescueManager::isGameRunning || isListKeyActionInvoke) return;
    if (!std::ranges::all_of(listKeyObj, [](const Ref<InteracableObj>& piece) { return piece && piece->isDone; }))
        return;
    // Set before the event, so a listener that leads back here cannot raise it twice.
    isListKeyActionInvoke = true;
    OnDoneListKeyAction();
}

CardList MapLevelManager::GetMapRewards() { return CardPackage::GetTotalCardsInPackages(kRewardPackages); }

// Counts and events are static and would otherwise carry over into the next map.
void MapLevelManager::OnDestroy() {
    OnLoseAllGem.Clear();
    OnAllZombieDie.Clear();
    OnDoneListKeyAction.Clear();
    currentGemNumb_ = 0;
    currentZombieNumb_ = 0;
}

}  // namespace wk
