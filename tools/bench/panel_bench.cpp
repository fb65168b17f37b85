/*
 * Brings a session from a stored record to a settled city and then drives it frame by frame for
 * the panel benches. Timed and untimed frames run the same update and batch building, so what was
 * warmed up while settling is what gets measured later.
 */
#include "panel_bench.hpp"

#include <string>

#include "direct/direct_transport.hpp"
#include "engine/render/renderer.hpp"

namespace wk {

std::unique_ptr<pilot::Session> EnterCityFrom(std::string_view recordFile, const TemporaryFolder& folder,
                                              benchmark::State& state) {
    const auto record = Json::Parse(ReadFile(std::string(WALLKEEP_RECORDS "/") + std::string(recordFile)).value_or(""));
    // This text stands unless Launch replaces it, so an unreadable record or a start-up that stops
    // halfway still reports a reason.
    std::string error = "start-up did not reach the city";
    auto session = pilot::Session::Launch({.dataFolder = folder.Path(), .record = record}, {}, error);
    if (!record || !session || !session->FinishStartUp()) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    session->RunFor(3);  // the city's entry settles
    return session;
}

void TimedFrame(pilot::Session& session, FrameTimes& times) {
    constexpr PixelSize kView = pilot::Session::kDefaultSize;
    times.Start();
    session.Frame(Engine::kFrameSeconds, [] { Renderer::Current().Build(kView.width, kView.height); });
    times.Stop();
}

void SettleOnScreen(pilot::Session& session, double seconds) {
    constexpr PixelSize kView = pilot::Session::kDefaultSize;
    for (int frame = 0; frame < ToInt(seconds / static_cast<double>(Engine::kFrameSeconds)); ++frame)
        session.Frame(Engine::kFrameSeconds, [] { Renderer::Current().Build(kView.width, kView.height); });
}

bool PutFinishedRival(pilot::Session& session) {
    std::string record = ReadFile(WALLKEEP_RECORDS "/everything_built.json").value_or("");
    if (record.empty() || !session.OwnHost()) return false;
    // The name goes in right after the first brace, so `{"a":1}` becomes `{"userName":
    // "Mara","a":1}`; its trailing comma relies on the record having at least one member.
    record.insert(record.find('{') + 1, R"("userName": "Mara",)");
    return session.OwnHost()->Put(std::string("Users/") + kFinishedRival, record);
}

}  // namespace wk
