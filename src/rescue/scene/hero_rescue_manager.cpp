/*
 * Runs one rescue map from choice to booked result. OnStart picks a level and StartGame builds it
 * and ties quest events to ActionOnWin and ActionOnLose. A win waits out a delay before ConfirmWin
 * books it, while a loss is booked at once and cancels a waiting win. Both paths lower
 * isGameRunning before booking, so a map yields one result however many events follow.
 */
#include "rescue/scene/hero_rescue_manager.hpp"

#include <numeric>

#include "battle/army/battle_data_manager.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/delays.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/util/master.hpp"
#include "rescue/map/piece_registry.hpp"
#include "rescue/people/hero_rescue_beauty.hpp"
#include "rescue/people/hero_rescue_player.hpp"
#include "rescue/pieces/pieces.hpp"
#include "rescue/scene/book_rescue_result.hpp"
#include "rescue/scene/claim_rescue_rewards.hpp"

namespace wk {

namespace {

void MakeBag() {
    // An existing bag is kept, so entering the scene again does not start the draw over. A new one
    // holds the 100 indices from 20 to 119.
    if (HeroRescueManager::mapRandom) return;
    std::vector<int> drawn(HeroRescueManager::mapCount - HeroRescueManager::kFirstDrawnMap);
    std::iota(drawn.begin(), drawn.end(), HeroRescueManager::kFirstDrawnMap);
    HeroRescueManager::mapRandom.emplace(std::move(drawn));
}

}  // namespace

int HeroRescueManager::ChooseLevel() {
    const int passed = BattleDataManager::Instance->data.totalPassedRescue;
    if (passed < kOrderedMaps) return passed;
    // From 80 passed maps on, a saved round of 57 is played again, one of 120 or more is out of
    // range and is reset, and a negative one leads to a draw.
    if (PlayerPrefsManager::RescueRound() >= mapCount)
        PlayerPrefsManager::SetRescueRound(PlayerPrefsManager::kNoRescueRound);
    const int round = PlayerPrefsManager::RescueRound();
    if (round >= 0) return round;
    // This function is static and may run before any manager has made the bag.
    MakeBag();
    return mapRandom->Random();
}

void HeroRescueManager::OnCreate() { MakeBag(); }

// A record or a replay key may name a map that this version does not carry: a map it does carry is played instead.
int HeroRescueManager::PlayableLevel(int level) {
    if (Resources::Has(MapResourcePath(level))) return level;
    std::vector<int> carried;
    for (int index = 0; index < mapCount; ++index)
        if (Resources::Has(MapResourcePath(index))) carried.push_back(index);
    // With no map carried at all the level comes back unchanged, as there is nothing to draw from.
    return carried.empty() ? level : Master::RandomInList(carried);
}

void HeroRescueManager::OnStart() {
    OnInitScene();
    currentLevel = PlayableLevel(ChooseLevel());
    StartGame();
}

void HeroRescueManager::OnDestroy() {
    // These events are static and outlive the scene, so their listeners have to be dropped here.
    OnWin.Clear();
    OnLose.Clear();
    isGameRunning = false;
}

void HeroRescueManager::StartGame() {
    RemoveCurrentMap();
    if (const auto map = LoadMapTemplate(currentLevel)) StartGame(*map);
}

void HeroRescueManager::StartGame(const MapTemplate& map) {
    RemoveCurrentMap();
    Node& root = BuildMap(node(), map, currentLevel);
    currentMap = root.Get<MapLevelManager>();
    currentMap->SetupMap();
    WireQuest(map.quest);
    HeroRescuePlayer::OnHeroDie.Add(this, [this] { ActionOnLose(); });
    // A win still waiting from an earlier map must not be booked for this one.
    winCorou.Stop();
    isCheckingWin = false;
    isGameRunning = true;
}

void HeroRescueManager::WireQuest(MapQuest quest) {
    const auto win = [this] { ActionOnWin(); };
    const auto lose = [this] { ActionOnLose(); };
    switch (quest) {
        case MapQuest::Gem:
            HeroRescuePlayer::OnTouchGem.Add(this, win);
            MapLevelManager::OnLoseAllGem.Add(this, lose);
            return;
        case MapQuest::Beauty:
            HeroRescuePlayer::OnTouchBeauty.Add(this, win);
            HeroRescueBeauty::OnBeautyDie.Add(this, lose);
            return;
        // This quest adds no loss of its own; it can be lost through the hero's death, which
        // StartGame wires for every quest.
        case MapQuest::KillZombie: MapLevelManager::OnAllZombieDie.Add(this, win); return;
        case MapQuest::Chest:
            HeroRescuePlayer::OnTouchChest.Add(this, win);
            ChestController::OnChestLose.Add(this, lose);
            return;
    }
}

void HeroRescueManager::ActionOnWin() {
    // Further goal contacts during the wait neither restart the delay nor queue a second win.
    if (!isGameRunning || isCheckingWin) return;
    isCheckingWin = true;
    winCorou = Start(CallAfterIE(kWinDelay, [this] { ConfirmWin(); }));
}

void HeroRescueManager::ConfirmWin() {
    isCheckingWin = false;
    if (!isGameRunning) return;
    isGameRunning = false;
    isWin = true;
    // The result is booked and the rewards made claimable before OnWin is raised, so its listeners
    // find both ready.
    Execute(BookRescueResult{BookRescueResult::won, currentLevel});
    NewRescueWin();
    OnWin();
    DebugManager::Log("win " + std::to_string(currentLevel));
}

void HeroRescueManager::LoseGame(bool isIgnore) {
    if (!isGameRunning) return;
    // The hero may die within the two seconds after touching the goal; stopping the wait makes
    // that a loss.
    winCorou.Stop();
    isCheckingWin = false;
    isGameRunning = false;
    isWin = false;
    Execute(BookRescueResult{isIgnore ? BookRescueResult::skipped : BookRescueResult::lost, currentLevel});
    DebugManager::Log("lose" + std::to_string(currentLevel));
    OnLose();
}

void HeroRescueManager::RemoveCurrentMap() {
    if (currentMap) currentMap->node().Destroy();
    currentMap = nullptr;
}

}  // namespace wk
