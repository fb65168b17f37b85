// What the fullest battle costs at triple speed: twelve soldiers of the last kind, five tanks, the largest wave of
// the last round with its boss, and the defence gun firing, while every zombie that dies is replaced.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/wall/wall_battle_field_control.hpp"
#include "battle/weapons/gun_defense_control.hpp"
#include "battle/zombies/zombie_battle_field_manager.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/rasteriser.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "frame_times.hpp"
#include "pilot/session.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr PixelSize kView = pilot::Session::kDefaultSize;
constexpr int kFrames = 1800;
constexpr int kPaintedFrames = 300;
// Long enough for every pool to have grown to what the battle needs.
constexpr int kSettleFrames = 20 * 60;
constexpr int kLastKind = 8;
constexpr int kStrongWall = 1'000'000'000;
constexpr int kEndlessHorde = 1'000'000;

class FullestBattle {
public:
    explicit FullestBattle(benchmark::State& state) {
        const auto record = Json::Parse(ReadFile(WALLKEEP_RECORDS "/everything_built.json").value_or(""));
        std::string error = "start-up did not reach the city";
        session = pilot::Session::Launch({.dataFolder = folder.Path(), .record = record, .isHostOnItsThreads = true},
                                         {}, error);
        if (!record || !session || !session->FinishStartUp()) {
            state.SkipWithError(error.c_str());
            return;
        }
        // The city has been on screen before the battle, so the battle knows the size of the view as it starts.
        Draw();
        const auto& rounds = PullSourceManager::commonData.listRoundData;
        BattleDataManager& army = *BattleDataManager::Instance;
        army.data.listOrderSolidersInBattle.fill(kLastKind);
        army.zombieLevel = static_cast<int>(rounds.size()) - 1;
        army.levelOfDifficult = 0;
        LoadSceneManager::LoadScene(SceneName::BattleField, false);
        if (!session->RunFor(60, [] { return BattleFieldControl::isGameRunning; })) {
            state.SkipWithError("the battle did not start");
            return;
        }
        BattleFieldControl::ChangeSpeed(true);
        WallBattleFieldControl::Instance->InitWall({.hp = kStrongWall});
        ZombieBattleFieldManager& zombies = *ZombieBattleFieldManager::Instance;
        zombies.ExpectMore(kEndlessHorde);
        const RoundData& round = rounds.back();
        const auto largest = std::ranges::max_element(round.listTurnData, {}, [](const TurnData& turn) {
            int count = 0;
            for (const ZombieCount& group : turn.listZombies) count += group.amount;
            return count;
        });
        for (const ZombieCount& group : largest->listZombies) horde.insert(horde.end(), group.amount, group.zombieData);
        horde.push_back(round.bossData);
        for (const BasicDataZombie& zombie : horde) zombies.SpawnZombie(zombie);
        GunDefenseControl::Instance->SetTotalBullet(kEndlessHorde);
        GunDefenseControl::Instance->SetupGunDefense();
        // Drawn as the game draws every frame, so that the glyphs and layouts of the numbers are made by now.
        session->KeepPace(false);
        for (int frame = 0; frame < kSettleFrames; ++frame) {
            Wait();
            Frame(Draw);
        }
    }

    // Frames keep the game's pace outside what is measured, since the host runs on threads of its own in real time.
    void Wait() { session->WaitForNextFrame(); }

    static void Draw() { Renderer::Current().Build(kView.width, kView.height); }

    void Frame(const Action& draw = {}) {
        Replenish();
        session->Frame(Engine::kFrameSeconds, draw);
    }

private:
    // Keeps the wave whole: the dead come back from the pool.
    void Replenish() {
        ZombieBattleFieldManager& zombies = *ZombieBattleFieldManager::Instance;
        while (std::ssize(ZombieBattleFieldManager::listZombies) < std::ssize(horde))
            zombies.SpawnZombie(horde[static_cast<std::size_t>(next++) % horde.size()]);
    }

    TemporaryFolder folder;
    std::unique_ptr<pilot::Session> session;
    std::vector<BasicDataZombie> horde;
    int next = 0;
};

// Back to back, as a headless run of the battle plays it.
void BattleWithoutDrawing(benchmark::State& state) {
    FullestBattle battle(state);
    for (auto _ : state) battle.Frame();
    state.counters["times real time"] = {static_cast<double>(Engine::kFrameSeconds),
                                         benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(BattleWithoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

void BattleUpdateAndBatching(benchmark::State& state) {
    FullestBattle battle(state);
    FrameTimes times(kFrames);
    for (auto _ : state) {
        state.PauseTiming();
        battle.Wait();
        state.ResumeTiming();
        times.Start();
        battle.Frame(FullestBattle::Draw);
        times.Stop();
    }
    times.Report(state);
}
BENCHMARK(BattleUpdateAndBatching)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

// The memory is the whole process's, host included.
void BattlePaintedInSoftware(benchmark::State& state) {
    FullestBattle battle(state);
    Bitmap picture(kView.width, kView.height);
    const auto paint = [&] {
        Rasterise(Renderer::Current().Build(kView.width, kView.height), Renderer::Background(), picture);
    };
    for (auto _ : state) battle.Frame(paint);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak resident MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BattlePaintedInSoftware)->Unit(benchmark::kMillisecond)->Iterations(kPaintedFrames);

}  // namespace
}  // namespace wk
