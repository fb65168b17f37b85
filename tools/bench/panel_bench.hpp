// What the benches of one panel in the city share: a game signed in from a stored record and settled in the city, a
// timed frame with its batching for the phone's screen, and a rival to visit.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "engine/platform/files.hpp"
#include "frame_times.hpp"
#include "pilot/session.hpp"

namespace wk {

// `recordFile` is one of the test records; without a city the benchmark is skipped and the result is null.
std::unique_ptr<pilot::Session> EnterCityFrom(std::string_view recordFile, const TemporaryFolder& folder,
                                              benchmark::State& state);

void TimedFrame(pilot::Session& session, FrameTimes& times);
// Frames drawn but not measured, as a panel is seen opening: its first pictures make the glyphs of its texts, once.
void SettleOnScreen(pilot::Session& session, double seconds);

// Another player on the session's own host, by the name `Mara`, whose city is the finished one of the test records.
inline constexpr char kFinishedRival[] = "Rival";
bool PutFinishedRival(pilot::Session& session);

}  // namespace wk
