// What a whole sitting costs: the work of getting to the city, and the memory that an hour of play leaves behind.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "engine/platform/files.hpp"
#include "engine/render/bitmap.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "panel_bench.hpp"
#include "pilot/monkey.hpp"
#include "worldmap/players/player_profile_manager.hpp"

namespace wk {
namespace {

constexpr double kHourSeconds = 3600;
constexpr double kWarmUpSeconds = 600;  // for what is made once: pools, glyphs, the host's caches

std::unique_ptr<pilot::Session> EnterCity(const TemporaryFolder& folder, benchmark::State& state) {
    const auto record = Json::Parse(ReadFile(WALLKEEP_RECORDS "/everything_built.json").value_or(""));
    std::string error = "start-up did not reach the city";
    auto session = pilot::Session::Launch({.dataFolder = folder.Path(), .record = record}, {}, error);
    if (record && session && session->FinishStartUp()) return session;
    state.SkipWithError(error.c_str());
    return nullptr;
}

struct Resident {
    double all = 0;
    // Less the pages of the packs and the program, which the system reads again from their files when it needs them.
    double own = 0;
};

Resident ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    double filePages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages >> filePages;
    const double megabytesAPage = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    return {residentPages * megabytesAPage, (residentPages - filePages) * megabytesAPage};
}

void ReportGrowth(benchmark::State& state, const Resident& before) {
    const Resident after = ResidentMegabytes();
    state.counters["growth MB"] = after.all - before.all;
    state.counters["own growth MB"] = after.own - before.own;
}

// The clock is simulated, so fades and waits cost only their work. Ends with the city's first picture painted.
void LaunchToPlayableCity(benchmark::State& state) {
    const TemporaryFolder folder;
    std::unique_ptr<pilot::Session> session;
    for (auto _ : state) {
        session = EnterCity(folder, state);
        if (session) TakeScreenshot(pilot::Session::kDefaultSize.width, pilot::Session::kDefaultSize.height);
    }
}
BENCHMARK(LaunchToPlayableCity)->Unit(benchmark::kMillisecond)->Iterations(1);

void AnHourOfPlay(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto session = EnterCity(folder, state);
    if (!session) return;
    const pilot::Hands hands([&session] { session->Frame(); });
    pilot::Monkey monkey(*session, hands);
    monkey.Play(kWarmUpSeconds);
    const Resident before = ResidentMegabytes();
    // Where it was at the end of each minute.
    int minutesAway = 0;
    for (auto _ : state)
        for (int minute = 0; minute < kHourSeconds / 60; ++minute) {
            monkey.Play(60);
            minutesAway += LoadSceneManager::CurrentScene() == SceneName::MainMenu ? 0 : 1;
        }
    if (session->HasContentFaults()) return state.SkipWithError(session->TakeContentFaults().front().c_str());
    ReportGrowth(state, before);
    state.counters["minutes outside the city"] = minutesAway;
}
BENCHMARK(AnHourOfPlay)->Unit(benchmark::kSecond)->Iterations(1);

// Left to itself the monkey keeps mostly to the city and its dialogs, so here it is taken to each scene in turn and
// plays there until its share of the hour is up, leaving wherever it likes meanwhile.
constexpr std::array kScenes{SceneName::MainMenu,    SceneName::WorldMap,   SceneName::OtherUserMap,
                             SceneName::BattleField, SceneName::HeroRescue, SceneName::ZombieHunt,
                             SceneName::BeautyScene};

// Gives how many of the scenes it reached.
int PlayInEveryScene(pilot::Session& session, pilot::Monkey& monkey, double seconds) {
    int reached = 0;
    for (const SceneName scene : kScenes) {
        PlayerProfileManager::currentPlayerId = kFinishedRival;
        LoadSceneManager::LoadScene(scene, true);
        reached += session.RunFor(30, [scene] { return LoadSceneManager::CurrentScene() == scene; }) ? 1 : 0;
        monkey.Play(seconds / std::size(kScenes));
    }
    return reached;
}

void AnHourAcrossTheScenes(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto session = EnterCity(folder, state);
    if (!session || !PutFinishedRival(*session)) return state.SkipWithError("no rival to visit");
    const pilot::Hands hands([&session] { session->Frame(); });
    pilot::Monkey monkey(*session, hands);
    PlayInEveryScene(*session, monkey, kWarmUpSeconds);
    const Resident before = ResidentMegabytes();
    int reached = 0;
    for (auto _ : state) reached = PlayInEveryScene(*session, monkey, kHourSeconds);
    if (session->HasContentFaults()) return state.SkipWithError(session->TakeContentFaults().front().c_str());
    ReportGrowth(state, before);
    state.counters["scenes reached"] = reached;
}
BENCHMARK(AnHourAcrossTheScenes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace wk
