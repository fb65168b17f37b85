// A game booted into the rescue scene on a chosen map, whose stored taps it can play by touch.
#pragma once

#include <optional>
#include <ostream>

#include "battle/army/battle_data_manager.hpp"
#include "engine/core/time.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "rescue/map/map_template.hpp"
#include "rescue/scene/hero_rescue_manager.hpp"
#include "support/game_test.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {

class RescueTest : public GameTest {
protected:
    enum class End { none, won, lost };
    friend void PrintTo(End end, std::ostream* out) {
        *out << (end == End::won ? "won" : end == End::lost ? "lost" : "neither won nor lost");
    }

    // Plays map `index` as a player would meet it: in the world map's order, and past the ordered maps as the draw's
    // kept round.
    void EnterMap(int index) {
        Boot();
        OpenMap(index);
    }

    // The same map again in a fresh game, as a player who left it and came back.
    void ReenterMap(int index) {
        Relaunch(0);
        OpenMap(index);
    }

    void OpenMap(int index) {
        BattleDataManager::Instance->data.totalPassedRescue = index;
        if (index >= HeroRescueManager::kOrderedMaps) PlayerPrefsManager::SetRescueRound(index);
        LoadSceneManager::LoadScene(SceneName::HeroRescue, false);
        ASSERT_TRUE(
            session->RunFor(20, [] { return HeroRescueManager::isGameRunning && !LoadSceneManager::isLoading; }));
        ASSERT_EQ(HeroRescueManager::Instance->currentLevel, index);
    }

    // A tap names a piece, and presses its tappable part; any other name is a node of the interface. Tapped pieces'
    // names have no spaces, as the pilot's targets do not.
    bool TapNamed(const std::string& name) {
        MapLevelManager* map = HeroRescueManager::Instance->currentMap.Get();
        for (Node* piece : map ? map->node().Children() : std::span<Node* const>{}) {
            if (piece->Name() != name) continue;
            Click2dItem* item = piece->GetInChildren<Click2dItem>();
            if (!item) return false;
            const std::string path = item->node().Path();
            // From the piece on: a tail that no other node shares, and without the map's spaced name.
            return Tap(path.substr(path.find("/" + name + "/") + 1));
        }
        return Tap(name);
    }

    // Taps at their times from the start of the map, all `late` seconds later, then waits for the end.
    End Replay(const std::vector<MapTap>& taps, double limit = 30, double late = 0) {
        const double start = Time::Real() + late;
        for (const MapTap& tap : taps) {
            session->RunFor(std::max(0.0, start + static_cast<double>(tap.at) - Time::Real()));
            if (!TapNamed(tap.tap)) {
                ADD_FAILURE() << "cannot tap " << tap.tap;
                return End::none;
            }
        }
        session->RunFor(limit, [] { return !HeroRescueManager::isGameRunning; });
        if (HeroRescueManager::isGameRunning) return End::none;
        return HeroRescueManager::isWin ? End::won : End::lost;
    }
};

}  // namespace wk
