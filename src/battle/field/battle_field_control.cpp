/*
 * Takes a battle from scene creation to the start of the fighting and keeps the game clock in step
 * with dialogs and the stored speed. OpeningIE is the main path: it waits for packs and
 * environment, builds the wall, shows the horde, spawns the armies, and only then sets
 * isGameRunning and raises OnStartGame. Slow stages hand over through an isDone flag or a
 * deadline, and failed checks leave through GiveUpIE.
 */
#include "battle/field/battle_field_control.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "battle/field/map_battle_field_control.hpp"
#include "battle/hud/battle_field_ui_manager.hpp"
#include "battle/soldiers/soldier_battle_field_manager.hpp"
#include "battle/tanks/heavy_tank_battle_field_control.hpp"
#include "battle/tanks/heavy_tank_battle_field_manager.hpp"
#include "battle/wall/wall_battle_field_control.hpp"
#include "battle/zombies/zombie_battle_field_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "engine/assets/resources.hpp"
#include "engine/canvas/image.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/assets/load_asset_bundle_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk {
namespace {

constexpr char kBattleSpeed[] = "battle speed";
constexpr float kCameraVelocity = 40;
constexpr float kFirstBuildDelay = 1;
constexpr float kGroupStep = 0.3f;
constexpr float kLookAtZombies = 1;
constexpr float kHordeSlack = 0.5f;

// At normal speed, which the opening has set.
float FirstWaveSeconds(const RoundData& round) {
    // The earliest of the boss time and the turn starts, never below 0: with the boss at 60 and
    // turns at 2 and 12 the result is 2.
    float first = ToFloat(round.timeBoss);
    for (const TurnData& turn : round.listTurnData) first = std::min(first, ToFloat(turn.timeStartTurn));
    return std::max(first, 0.0f);
}

// Kept apart from the time scale so that ChangeSpeed can store a speed during a dialog without
// starting the clock. If fast is chosen then, the scale stays 0 until UnPauseGame sets it to 3.
bool isPaused = false;

// Any stored value other than 3 counts as 1, so an odd preference cannot become the time scale.
int StoredSpeed() {
    return Preferences::GetInt(kBattleSpeed, BattleFieldControl::kNormalSpeed) == BattleFieldControl::kFastSpeed
               ? BattleFieldControl::kFastSpeed
               : BattleFieldControl::kNormalSpeed;
}

}  // namespace

void BattleFieldControl::PauseGame() {
    isPaused = true;
    Time::SetScale(0);
}

void BattleFieldControl::UnPauseGame() {
    isPaused = false;
    Time::SetScale(ToFloat(StoredSpeed()));
}

void BattleFieldControl::ChangeSpeed(bool isSpeedUp) {
    Preferences::SetInt(kBattleSpeed, isSpeedUp ? kFastSpeed : kNormalSpeed);
    // The game-speed button shows the stored speed by itself.
    if (!isPaused) Time::SetScale(ToFloat(StoredSpeed()));
}

bool BattleFieldControl::IsSpeedUp() { return StoredSpeed() == kFastSpeed; }

void BattleFieldControl::OnCreate() {
    // The flags are static and outlive the scene; without this a second battle would count as
    // already ended and EndGame would ignore its result.
    ResetGameEnd();
    isPaused = false;
    Dialog::OnTheFirstDialogOpen.Add(this, PauseGame);
    Dialog::OnAllDialogsClose.Add(this, UnPauseGame);
    OnStartGame.Add(this, [] { MusicGlobal::Instance->PlayBattleBgMusic(); });
}

void BattleFieldControl::OnStart() { Start(OpeningIE()); }

void BattleFieldControl::OnDestroy() {
    isPaused = false;
    isGameRunning = false;
    // The scale would otherwise carry over, leaving the next scene frozen at 0 or running at 3.
    Time::SetScale(1);
}

Task BattleFieldControl::GiveUpIE(const char* why) {
    fmt::print(stderr, "battle: {}; back to the world map\n", why);
    // A change of scene asked for while this one is still coming in would be dropped.
    co_await Until([] { return !LoadSceneManager::isLoading; });
    LoadSceneManager::LoadScene(SceneName::WorldMap, true);
}

void BattleFieldControl::LoadSpriteBanks() {
    const auto frames = [](std::string_view path) { return Resources::LoadSprites(path); };
    zombieDead = frames("Textures/Battle/Effects/zombie_dead");
    beAttacked = frames("Textures/Battle/Effects/be_attacked");
}

Task BattleFieldControl::OpeningIE() {
    // One real-time deadline serves both packs and environment: if the packs take 15 of the 20
    // seconds, the environment has 5 left.
    const double giveUpAt = Time::Real() + static_cast<double>(kMostWaitSeconds);
    co_await Until(
        [giveUpAt] { return LoadAssetBundleSource::CheckReady(SceneName::BattleField) || Time::Real() > giveUpAt; });
    if (!LoadAssetBundleSource::CheckReady(SceneName::BattleField)) {
        co_await GiveUpIE("its packs never came");
        co_return;
    }
    // This also overwrites the stored speed, so each opening runs at 1 and game seconds can be
    // compared with real ones below.
    ChangeSpeed(false);
    const auto& rounds = PullSourceManager::commonData.listRoundData;
    const int level = BattleDataManager::Instance->zombieLevel;
    if (level < 0 || level >= std::ssize(rounds)) {
        co_await GiveUpIE("the level has no round");
        co_return;
    }
    roundData = rounds[static_cast<std::size_t>(level)];
    LoadSpriteBanks();
    ZombieBattleFieldManager::Instance->InitZombieSourceAndData();
    SoldierBattleFieldManager::Instance->InitSoldiderSource();
    HeavyTankBattleFieldManager::Instance->InitTankSource();
    WallBattleFieldControl& wall = *WallBattleFieldControl::Instance;
    if (wall.canvas) wall.canvas->SetActive(false);
    BattleFieldUIManager::Instance->HideAllUI();

    co_await Until([giveUpAt] {
        return (MapBattleFieldControl::Instance && MapBattleFieldControl::Instance->IsReady()) ||
               Time::Real() > giveUpAt;
    });
    if (!MapBattleFieldControl::Instance || !MapBattleFieldControl::Instance->IsReady()) {
        co_await GiveUpIE("its environment never came");
        co_return;
    }

    co_await RealSeconds(kFirstBuildDelay);
    bool isDone = false;
    wall.BuildTheFirstClass([&isDone] { isDone = true; });
    co_await Until([&isDone] { return isDone; });

    // Not awaited, so the camera sets off meanwhile: group 1 starts after 0.3 seconds and each
    // further group 0.3 later. WhileAlive covers the captured wall, which may be gone when a
    // delayed call comes due.
    for (int group = 1; group < WallBattleFieldControl::kGroups; ++group)
        Start(Master::WaitAndDoIE(ToFloat(group) * kGroupStep,
                                  WhileAlive(&wall, [&wall, group] { wall.EffectBuildClass(group); })));
    isDone = false;
    CameraController::MoveCam(ZombieBattleFieldManager::Instance->node().WorldPosition(), kCameraVelocity, false,
                              [&isDone] { isDone = true; });
    co_await Until([&isDone] { return isDone; });

    ZombieBattleFieldManager::Instance->SpawnRound(roundData);
    // The first wave comes a moment after the round starts: the visit waits for it, so that it shows a horde.
    const double hordeBy = Time::Real() + static_cast<double>(FirstWaveSeconds(roundData) + kHordeSlack);
    co_await Until([hordeBy] { return !ZombieBattleFieldManager::listZombies.empty() || Time::Real() > hordeBy; });
    co_await RealSeconds(kLookAtZombies);
    isDone = false;
    CameraController::MoveCam({0, 0}, kCameraVelocity, true, [&isDone] { isDone = true; });
    co_await Until([&isDone] { return isDone; });

    // Cleared before the call, not after: without soldiers SpawnArmies calls back before it
    // returns, and a later reset would leave the wait hanging.
    isDone = false;
    SpawnArmies([&isDone] { isDone = true; });
    co_await Until([&isDone] { return isDone; });

    if (wall.canvas) wall.canvas->SetActive(true);
    BattleFieldUIManager::Instance->AnimShowAllUI();
    PlaySound("sfx_march_begin");
    // Set before the event, so that listeners already see a running battle.
    isGameRunning = true;
    OnStartGame();
}

void BattleFieldControl::SpawnArmies(Action onDone) {
    const BattleData& data = BattleDataManager::Instance->data;
    HeavyTankBattleFieldManager& tanks = *HeavyTankBattleFieldManager::Instance;
    for (const int entry : data.listOrderHeavyTanksInBattle) {
        if (entry < 0 || entry >= std::ssize(data.listHeavyTanksData)) continue;
        tanks.SpawnHeavyTank(entry, true);
    }
    // The wall's share sums hp and def over the tanks standing in slots, so they must be spawned
    // first; empty slots add nothing.
    WallTankShare share;
    for (int slot = 0; slot < HeavyTankBattleFieldManager::kSlots; ++slot) {
        if (const HeavyTankBattleFieldControl* tank = tanks.GetTankInSlot(slot)) {
            share.hp += tank->hp;
            share.def += tank->def;
        }
    }
    WallBattleFieldControl::Instance->InitWall(share);

    bool isFirst = true;
    for (int slot = 0; slot < SoldierBattleFieldManager::kSlots; ++slot) {
        // A skipped entry leaves its slot empty and the others keep their places: with -1 in slot
        // 0 and a valid kind in slot 1, that soldier stands in slot 1 and carries onDone.
        const int id = data.listOrderSolidersInBattle[static_cast<std::size_t>(slot)];
        if (id < 0 || id >= SoldierBattleFieldManager::kKinds) continue;
        SoldierBattleFieldManager::Instance->SpawnSolider(id, slot, true, isFirst ? onDone : Action{});
        isFirst = false;
    }
    // With no soldier to carry the callback, the opening would wait forever, as that wait has no
    // deadline.
    if (isFirst) Call(onDone);
}

}  // namespace wk
