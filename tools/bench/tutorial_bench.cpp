// What the story's tutorial costs over the city: the speech box with its speaker's rig, a line typed out and tapped on
// every second and a half (0), or the focus on one button with the hand pointing at it and the ring that a touch beside
// it calls (1).
#include <benchmark/benchmark.h>

#include "city/overlay/bot_main_menu_control.hpp"
#include "engine/widgets/button.hpp"
#include "panel_bench.hpp"
#include "story/script/story_elements.hpp"
#include "story/tutorial/focus_overlay.hpp"
#include "story/tutorial/tutorial_manager.hpp"

namespace wk {
namespace {

constexpr int kFrames = 1200;
constexpr int kFramesOfALine = 90;
constexpr int kFramesBetweenRings = 120;

Tutorial Speeches() {
    using enum tut::Side;
    return {"bench",
            {{story::Say(tut::kJacob, Left, {"d0_0", "d0_2", "d1_0"})},
             {story::Say(tut::kCommander, Right, {"d0_1", "d1_0", "d0_2"})},
             {story::Say(tut::kBeast, Left, {"d0_0", "d0_1", "d0_2"})}}};
}

void TutorialOverCity(benchmark::State& state) {
    const bool isFocus = state.range(0) == 1;
    const TemporaryFolder folder;
    const auto session = EnterCityFrom("after_opening.json", folder, state);
    if (!session) return;
    TutorialManager& tutorials = *TutorialManager::Instance;
    if (isFocus) tutorials.SetTut({"bench", {{tut::FocusBtnAction{BotMainMenuControl::Instance->missionBtn}}}});
    SettleOnScreen(*session, 1);
    Node* next = tutorials.node().Find("nextLineBtn");
    FocusOverlay* focus = tutorials.node().GetInChildren<FocusOverlay>();
    if (!next || !focus) return state.SkipWithError("no speech box or focus");

    FrameTimes times(kFrames);
    int frame = 0;
    for (auto _ : state) {
        if (isFocus) {
            if (frame % kFramesBetweenRings == 0) focus->CallAttention();
        } else if (!TutorialManager::isRunningTut) {
            tutorials.SetTut(Speeches());
        } else if (frame % kFramesOfALine == 0) {
            next->Get<Button>()->Click();
        }
        ++frame;
        TimedFrame(*session, times);
    }
    times.Report(state);
}
BENCHMARK(TutorialOverCity)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->ArgName("focus")->Arg(0)->Arg(1);

}  // namespace
}  // namespace wk
