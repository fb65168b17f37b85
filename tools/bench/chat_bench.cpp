// A thousand players in twenty rooms of the chat, each watching their record and saying something once a minute:
// how long a message takes to reach every member of its room, and what the host holds meanwhile.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/core/fault.hpp"
#include "host_probe/host_process.hpp"
#include "host_probe/raw_client.hpp"

namespace wk {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 1000;
constexpr int kRooms = 20;
constexpr auto kMinute = std::chrono::seconds(60);
constexpr int kThreads = 16;
constexpr char kEnd[] = "end";

const std::vector<std::string> kManyGuests = {"--limit", "guests-per-minute=5000", "--limit", "guests-per-day=5000"};

void AllowAllDescriptors() {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

std::string Room(int player) { return fmt::format("Room {}", player % kRooms); }

struct Member {
    Member(std::uint16_t port, int index)
        : port(port), calls(std::in_place, port), recordWatch(port), chat(port), room(Room(index)) {
        const RawAnswer session = calls->Ask("POST", "/auth/guest");
        token = session.Member("token");
        const std::string id = session.Member("id");
        Require(recordWatch.OpenStream("/db/Users/" + id + "/lastDeviceID.json", token) == 200 &&
                    chat.OpenStream("/chat/connect?region=EU&sender=" + id + "-", token) == 200,
                "a stream was refused");
        connection = std::stoll(chat.NextEvent().Member("connection"));
        const auto rooms = nlohmann::json{{"connection", connection}, {"rooms", {room}}};
        Require(calls->Ask("POST", "/chat/subscribe", token, rooms.dump()).status == 200, "a subscription failed");
    }

    void Say(const std::string& text) {
        const auto body = nlohmann::json{{"connection", connection}, {"room", room}, {"text", "t:0|" + text}};
        // The game's calls share one kept connection, but the host closes it after half a minute idle, so a player
        // saying something once a minute mostly finds it closed and opens another, as the game's would.
        RawAnswer answer = calls->Ask("POST", "/chat/publish", token, body.dump());
        if (answer.status == 0) {
            calls.emplace(port);
            answer = calls->Ask("POST", "/chat/publish", token, body.dump());
        }
        Require(answer.status == 200, fmt::format("a message was refused: {} {}", answer.status, answer.body));
    }

    // Until its own end mark comes back: how long each message of its room took to arrive.
    std::vector<double> Listen() {
        std::vector<double> milliseconds;
        for (;;) {
            const RawAnswer event = chat.NextEvent();
            if (event.body.empty()) return milliseconds;  // the stream ended
            const auto data = nlohmann::json::parse(event.body, nullptr, false);
            if (!data.is_object() || !data.contains("messages")) continue;
            for (const auto& message : data["messages"]) {
                const std::string text = message.value("text", "").substr(4);
                if (text == kEnd) return milliseconds;
                const Clock::time_point sent{Clock::duration(std::stoll(text))};
                milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            }
        }
    }

    std::uint16_t port;
    std::optional<RawClient> calls;
    RawClient recordWatch, chat;
    std::string room, token;
    long long connection = 0;
};

void HostChatWithAThousandPlayersInTwentyRooms(benchmark::State& state) {
    AllowAllDescriptors();
    const TemporaryFolder data;
    const HostProcess host({"--data", data.Path()}, kManyGuests);
    std::deque<Member> members;
    for (int i = 0; i < kPlayers; ++i) members.emplace_back(host.Port(), i);
    // Every member reads its room, as its game would: a member that never read would leave the host holding what
    // it was sent, and would not show how long the last of a room waits for the fan-out.
    std::vector<std::vector<double>> heard(kPlayers);
    std::vector<std::jthread> listeners;
    for (int player = 0; player < kPlayers; ++player)
        listeners.emplace_back([&, player] { heard[player] = members[player].Listen(); });

    for (auto _ : state) {
        std::atomic<int> next = 0;
        const auto start = Clock::now();
        const auto talk = [&] {
            for (int player = 0; (player = next++) < kPlayers;) {
                std::this_thread::sleep_until(start + kMinute * player / kPlayers);
                members[player].Say(std::to_string(Clock::now().time_since_epoch().count()));
            }
        };
        std::vector<std::jthread> talkers;
        for (int i = 0; i < kThreads; ++i) talkers.emplace_back(talk);
    }
    for (int room = 0; room < kRooms; ++room) members[room].Say(kEnd);
    listeners.clear();

    std::vector<double> milliseconds;
    for (const auto& room : heard) milliseconds.insert(milliseconds.end(), room.begin(), room.end());
    std::ranges::sort(milliseconds);
    Require(!milliseconds.empty(), "no message arrived");
    state.counters["delivered"] = static_cast<double>(milliseconds.size());
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["host_peak_MB"] = host.PeakMegabytes();
}
BENCHMARK(HostChatWithAThousandPlayersInTwentyRooms)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wk
