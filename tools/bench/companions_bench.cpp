// What the companions' scene costs at its fullest: a date with her model, the love bar filling and the hints on it.
#include <benchmark/benchmark.h>

#include "companions/dates/date_beauty_panel.hpp"
#include "companions/scene/list_beauties_panel.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/renderer.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "frame_times.hpp"
#include "pilot/session.hpp"

namespace wk {
namespace {

constexpr PixelSize kView = pilot::Session::kDefaultSize;
constexpr int kFrames = 600;

void CompanionDate(benchmark::State& state) {
    TemporaryFolder folder;
    const auto record = Json::Parse(ReadFile(WALLKEEP_RECORDS "/companions.json").value_or(""));
    std::string error = "start-up did not reach the city";
    auto session = pilot::Session::Launch({.dataFolder = folder.Path(), .record = record}, {}, error);
    if (!record || !session || !session->FinishStartUp()) return state.SkipWithError(error.c_str());
    LoadSceneManager::LoadScene(SceneName::BeautyScene, false);
    if (!session->RunFor(30, [] { return ListBeautiesPanel::Instance && ListBeautiesPanel::Instance->IsShow; }))
        return state.SkipWithError("the list did not open");
    ListBeautiesPanel::Instance->OnClickRandomDateBtn();
    if (!session->RunFor(5, [] { return DateBeautyPanel::Instance->IsShow; }))
        return state.SkipWithError("the date did not start");
    const auto build = [] { Renderer::Current().Build(kView.width, kView.height); };
    FrameTimes times(kFrames);
    int frame = 0;
    for (auto _ : state) {
        // A touch at once, and again for each date, so that the bar keeps filling.
        if (frame++ % 240 == 0) DateBeautyPanel::Instance->Date(DateBeautyPanel::Instance->currentDateID);
        if (frame % 240 == 2) DateBeautyPanel::Instance->touchPanel->onEnter(Pointer{});
        times.Start();
        session->Frame(Engine::kFrameSeconds, build);
        times.Stop();
    }
    times.Report(state);
}
BENCHMARK(CompanionDate)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace
}  // namespace wk
