// What the chat costs open on a busy room: four other players talking and sending stickers, each arrival laid out and
// the oldest of a full room let go.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>

#include "chat/data/chat_data.hpp"
#include "chat/rooms/chat_dialog.hpp"
#include "panel_bench.hpp"
#include "pilot/peer.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk {
namespace {

constexpr int kFrames = 1200;
constexpr int kFramesBetweenMessages = 10;
constexpr int kStickersPerPack = 6;
constexpr std::array kNames{"Bea", "Oskar", "Lena", "Tuan"};
constexpr std::array kTexts{"who's up for a raid?",  "my wall held the whole night",
                            "sending gold your way", "Grüße aus Köln",
                            "кто в игре?",           "lvl 44 and still no SSR card"};

void Talk(pilot::Session& session, int message) {
    pilot::Peer& peer = session.PeerNamed(kNames[static_cast<std::size_t>(message) % kNames.size()]);
    if (message % 4 == 3) return peer.SendSticker(ChatData::kWorldChannel, message % 2, message % kStickersPerPack);
    peer.Say(ChatData::kWorldChannel,
             fmt::format("{} #{}", kTexts[static_cast<std::size_t>(message) % kTexts.size()], message));
}

void ChatDialogBusyRoom(benchmark::State& state) {
    const TemporaryFolder folder;
    const auto session = EnterCityFrom("chapter6.json", folder, state);
    if (!session) return;
    Dialog::Instance->OpenChatDialog();
    // The room is full before the frames are measured.
    int message = 0;
    for (; message < ChatDialog::messPublicChannelMax + 10; ++message) {
        Talk(*session, message);
        session->RunFor(0.1);
    }
    session->RunFor(2);
    if (!Dialog::ChatDialogI || !Dialog::ChatDialogI->panel->IsActive())
        return state.SkipWithError("the chat did not open");

    FrameTimes times(kFrames);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesBetweenMessages == 0) Talk(*session, message++);
        TimedFrame(*session, times);
    }
    times.Report(state);
}
BENCHMARK(ChatDialogBusyRoom)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

}  // namespace
}  // namespace wk
