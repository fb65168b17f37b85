/*
 * Runs the quick and practice matches from the start panel and the end panel's return to the
 * choice of modes. A press on either mode goes through Pay first, then through the canvas's draw
 * of a rival and its countdown, and the scene's StartGame comes last. A refused payment stops the
 * chain before anything on the canvas changes.
 */
#include "worldmap/hunt/arena/zombie_hunt_match_modes.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/audio/music_global.hpp"
#include "ui/kit/buttons.hpp"
#include "worldmap/hunt/arena/pay_hunt_match.hpp"
#include "worldmap/hunt/flow/zombie_hunt_canvas_ui.hpp"
#include "worldmap/hunt/flow/zombie_hunt_quick_match_control.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"

namespace wk {
namespace {

ZombieHuntCanvasUI& Canvas() { return *ZombieHuntCanvasUI::Instance; }

}  // namespace

void ZombieHuntMatchModes::OnStart() {
    ZombieHuntCanvasUI& canvas = Canvas();
    // These labels come from this class's constants, while Pay hands PayHuntMatch the mode alone,
    // so the amount taken is settled there.
    canvas.energyQuickMatchText->SetText(fmt::format("-{}", energyQuickMatch));
    canvas.energyPracticeMatchText->SetText(fmt::format("-{}", energyPracticeMatch));
    canvas.quickMatchBtn->onClick.Set(this, [this] { OnClickQuickMatchBtn(); });
    canvas.practiceMatchBtn->onClick.Set(this, [this] { OnClickPracticeMatchBtn(); });
    canvas.endModesBtn->onClick.Set(this, [this] { OnClickOtherModesBtn(); });
    canvas.endModesBtn->SetActive(true);
}

void ZombieHuntMatchModes::OnClickQuickMatchBtn() {
    if (!Pay(GameMode::QuickMatch)) return;
    // The draw locks the mode buttons at once, so a second press cannot pay again while the faces
    // change.
    Canvas().RandomCompetitor(WhileAlive(this, [] {
        Canvas().CountDownStartGame(WhileAlive(&Canvas(), [] {
            ZombieHuntSceneControl::Instance->StartGame();
            GAManager::TrackHuntZombieQuickMatch();
        }));
    }));
}

void ZombieHuntMatchModes::OnClickPracticeMatchBtn() {
    if (!Pay(GameMode::PracticeMatch)) return;
    Canvas().RandomCompetitor(WhileAlive(this, [] {
        Canvas().CountDownStartGame(WhileAlive(&Canvas(), [] {
            // The zombies stop where they stand before the first shot.
            ZombieHuntQuickMatchControl::OnStartPracticeMatch();
            ZombieHuntSceneControl::Instance->StartGame();
            GAManager::TrackHuntZombiePracticeMatch();
        }));
    }));
}

bool ZombieHuntMatchModes::Pay(GameMode mode) {
    const PayHuntMatch action{mode};
    // A refusal converts to true: the refill is offered and gameMode keeps its earlier value.
    if (Check(action)) {
        UserAssetManager::BuyFullEnergy();
        return false;
    }
    Execute(action);
    ZombieHuntSceneControl::gameMode = mode;
    return true;
}

void ZombieHuntMatchModes::OnClickOtherModesBtn() {
    PlaySound("01_ClickNext");
    // Must come before InitGame: the canvas withdraws an unclaimed reward when OnInitGame is
    // raised.
    Canvas().ClaimReward();
    ZombieHuntSceneControl::Instance->InitGame(false);
}

}  // namespace wk
