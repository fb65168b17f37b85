/*
 * Takes a match from preparation through the count-down to its end, telling the gun, the interface
 * and the rewards of each stage by static events. The hit events of both sides feed the scores
 * here, and a match ends when no zombies are left or when the player has been away too long. The
 * isHunting flag guards it all: hits and absences count only while it is set.
 */
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/ambience/zombie_env_manager.hpp"
#include "engine/input/input.hpp"
#include "foundation/actions/player_action.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "worldmap/hunt/flow/zombie_hunt_canvas_ui.hpp"
#include "worldmap/hunt/zombies/hunted_zombie_control.hpp"
#include "worldmap/hunt/zombies/zombie_hunt_world_space.hpp"

namespace wk {

void ZombieHuntSceneControl::OnCreate() {
    // A match is never running as the yard opens: one left behind by an earlier visit must not end this one.
    isHunting = false;
    // One finger aims; a second would pinch the scope's zoom or press through the lock.
    Input::SetMultiTouch(false);
    HuntedZombieControl::OnShootHead.Add(this, [this](bool isUser) { OnShootOnHead(isUser); });
    HuntedZombieControl::OnShootBody.Add(this, [this](bool isUser, bool gotKill) { OnShootOnBody(isUser, gotKill); });
    GameController::OnBackToTheGame.Add(this, [this] { CheckOutGame(); });
}

// OnInitScene is raised here and not in InitGame, which runs again for later matches.
void ZombieHuntSceneControl::OnStart() {
    OnInitScene();
    InitGame();
}

void ZombieHuntSceneControl::OnDestroy() {
    isHunting = false;
    Input::SetMultiTouch(true);
}

void ZombieHuntSceneControl::InitGame(bool isFastStart) { Start(InitGameIE(isFastStart)); }

Task ZombieHuntSceneControl::InitGameIE(bool isFastStart) {
    // Cleared before the wait below, so that hits made while the yard is being prepared score
    // nothing.
    isHunting = false;
    isLostByAbsence = false;
    PlaySound("08_Airplane");
    // The count is for the player to see: not behind the loading panel.
    co_await Until([] { return ZombieEnvManager::isLoadSourceDone && !LoadSceneManager::isLoading; });
    userInfor.SetDefaultValue();
    competitorInfor.SetDefaultValue();
    // The yard walks until a practice match stops it: a mode left from a practice match would freeze the next one.
    gameMode = GameMode::QuickMatch;
    // Raised after the scores and mode are reset, so that listeners read the new match's values.
    // Without a fast start the yard then stays prepared until StartGame is called.
    OnInitGame();
    if (isFastStart) FastStartQuickMatch();
}

void ZombieHuntSceneControl::FastStartQuickMatch() {
    gameMode = GameMode::QuickMatch;
    ZombieHuntCanvasUI& canvas = *ZombieHuntCanvasUI::Instance;
    canvas.RandomCompetitor();
    // The canvas runs the count, so the call is tied to this object's life in case the count
    // outlasts it.
    canvas.CountDownStartGame(WhileAlive(this, [this] { StartGame(); }));
}

void ZombieHuntSceneControl::StartGame() {
    // Set before the event, so that listeners already find the match running.
    isHunting = true;
    OnStartGame();
    PlayerActions::Tell({PlayerActionKind::startHunt, static_cast<int>(gameMode)});
}

void ZombieHuntSceneControl::OnShootOnHead(bool isUser) {
    if (!isHunting) return;
    PlayerInfor& shooter = isUser ? userInfor : competitorInfor;
    // A head shot counts as a kill too: two head shots and one body kill make 2 * 100 + 30 = 230
    // points and three kills.
    shooter.point += PlayerInfor::kHeadShotPoints;
    ++shooter.killed;
    ++shooter.headshot;
    if (ZombieHuntCanvasUI::Instance) {
        ProfilePlayer& profile =
            isUser ? ZombieHuntCanvasUI::Instance->userProfile : ZombieHuntCanvasUI::Instance->competitorProfile;
        profile.ChangePoint(shooter.point);
        profile.ChangeKilled(shooter.killed);
        profile.ChangeHeadshot(shooter.headshot);
        ZombieHuntCanvasUI::Instance->UpdateColorPoint(userInfor.point, competitorInfor.point);
    }
    if (isUser) PlayerActions::Tell({PlayerActionKind::huntHeadShot});
    CheckEndGame();
}

void ZombieHuntSceneControl::OnShootOnBody(bool isUser, bool gotKill) {
    // A body hit that only wounds changes neither the score nor the count.
    if (!isHunting || !gotKill) return;
    PlayerInfor& shooter = isUser ? userInfor : competitorInfor;
    shooter.point += PlayerInfor::kBodyKillPoints;
    ++shooter.killed;
    if (ZombieHuntCanvasUI::Instance) {
        ProfilePlayer& profile =
            isUser ? ZombieHuntCanvasUI::Instance->userProfile : ZombieHuntCanvasUI::Instance->competitorProfile;
        profile.ChangePoint(shooter.point);
        profile.ChangeKilled(shooter.killed);
        ZombieHuntCanvasUI::Instance->UpdateColorPoint(userInfor.point, competitorInfor.point);
    }
    CheckEndGame();
}

void ZombieHuntSceneControl::CheckEndGame() {
    // The zombie count must already be lowered when a hit event arrives, or the last kill would
    // not end the match.
    if (ZombieHuntWorldSpace::currentZombieNumber > 0) return;
    isHunting = false;
    // Ties go to the player.
    const bool isWin = userInfor.point >= competitorInfor.point;
    if (isWin) {
        BattleDataManager::Instance->CheckDoneSignal(SignalType::Pvp);
        PlayerActions::Tell({PlayerActionKind::winHunt, static_cast<int>(gameMode)});
    }
    // The scores stay untouched until the next preparation, since listeners still read them to
    // work out the rewards.
    OnEndGame(isWin);
}

void ZombieHuntSceneControl::CheckOutGame() {
    // Exactly 10 seconds away is forgiven; 11 loses the match, whatever the points.
    if (!isHunting || WorldClockManager::offlineSecond <= kOfflineLossSeconds) return;
    if (ZombieHuntCanvasUI::Instance) ZombieHuntCanvasUI::Instance->SetupDefaultInfor();
    isHunting = false;
    // Set before the event, so that listeners can tell this loss from one on points.
    isLostByAbsence = true;
    OnEndGame(false);
}

void ZombieHuntSceneControl::ExitScene() {
    isHunting = false;
    LoadSceneManager::LoadScene(LoadSceneManager::LastScene, true);
}

}  // namespace wk
