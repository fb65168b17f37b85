// What a whole sitting costs: the work of getting to the city, and the memory that an hour of play leaves behind.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/files.hpp"
#include "engine/render/bitmap.hpp"
#include "pilot/monkey.hpp"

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

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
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
    const double before = ResidentMegabytes();
    for (auto _ : state) monkey.Play(kHourSeconds);
    if (session->HasContentFaults()) return state.SkipWithError(session->TakeContentFaults().front().c_str());
    state.counters["growth MB"] = ResidentMegabytes() - before;
}
BENCHMARK(AnHourOfPlay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace wk
