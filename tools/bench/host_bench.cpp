// A thousand players on one host, each with two watches and a chat connection, saving every 15 seconds; and two
// thousand watchers that read nothing of a large value that keeps being rewritten.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <atomic>
#include <thread>

#include "engine/core/fault.hpp"
#include "host_probe/host_process.hpp"
#include "host_probe/raw_client.hpp"

namespace wk {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 1000;
constexpr int kSaves = 2 * kPlayers;
constexpr auto kSaveInterval = std::chrono::milliseconds(15'000) / kPlayers;
constexpr int kSavesPerChatMessage = 50;
constexpr std::size_t kRecordBytes = 20'000;
constexpr int kThreads = 16;
constexpr int kSilentWatchers = 2000;
constexpr int kWatchersPerSession = 16;  // the host's default share
constexpr std::size_t kLargeValueBytes = 1'000'000;
constexpr int kRewrites = 10;

// All of them come from loopback, far faster than the host lets strangers make guests.
const std::vector<std::string> kManyGuests = {"--limit", "guests-per-minute=5000", "--limit", "guests-per-day=5000"};

void AllowAllDescriptors() {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

// Many small values, as in a real record, and all of them new at each save.
std::string Record(int save) {
    std::string json = R"({"lastDeviceID":"bench","factories":[)";
    for (int i = 0; json.size() < kRecordBytes; ++i)
        json +=
            fmt::format(R"({{"tier":{},"upgradedNumber":[{},2,3,4],"gold":{{"listData":[{},7]}}}},)", i % 4, save, i);
    return json + "{}]}";
}

struct Player {
    explicit Player(std::uint16_t port) : calls(port), deviceWatch(port), maintainWatch(port), chat(port) {
        const RawAnswer session = calls.Ask("POST", "/auth/guest");
        token = session.Member("token");
        record = "/db/Users/" + session.Member("id");
        Require(deviceWatch.OpenStream(record + "/lastDeviceID.json", token) == 200 &&
                    maintainWatch.OpenStream("/db/Maintain/isActive.json", token) == 200 &&
                    chat.OpenStream("/chat/connect?region=EU&sender=" + session.Member("id") + "-", token) == 200,
                "a stream was refused");
        connection = chat.NextEvent().Member("connection");
        Do("POST", "/chat/subscribe", fmt::format(R"({{"connection":{},"rooms":["World Channel"]}})", connection));
    }

    void Do(std::string_view method, const std::string& target, std::string_view body = {}) {
        Require(calls.Ask(method, target, token, body).status == 200, "a request failed");
    }

    // As the game does it: the device check, then the push.
    void Save(const std::string& json) {
        Do("GET", record + "/lastDeviceID.json");
        Do("PUT", record + ".json", json);
    }

    void Talk() {
        Do("POST", "/chat/publish",
           fmt::format(R"({{"connection":{},"room":"World Channel","text":"t:0|Hi"}})", connection));
    }

    RawClient calls, deviceWatch, maintainWatch, chat;
    std::string token, record, connection;
};

// Each save is timed from when it was due, so a stall counts against every save that it holds up.
std::vector<double> SaveMilliseconds(std::deque<Player>& players) {
    std::vector<double> milliseconds(kSaves);
    std::atomic<int> next = 0;
    const auto start = Clock::now() + kSaveInterval;
    const auto work = [&] {
        for (int save = 0; (save = next++) < kSaves;) {
            const std::string json = Record(save);
            const auto due = start + save * kSaveInterval;
            std::this_thread::sleep_until(due);
            players[save % kPlayers].Save(json);
            milliseconds[save] = std::chrono::duration<double, std::milli>(Clock::now() - due).count();
            if (save % kSavesPerChatMessage == 0) players[save % kPlayers].Talk();
        }
    };
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) threads.emplace_back(work);
    threads.clear();
    return milliseconds;
}

void HostWithAThousandPlayers(benchmark::State& state) {
    AllowAllDescriptors();
    const TemporaryFolder data;
    const HostProcess host({"--data", data.Path()}, kManyGuests);
    std::deque<Player> players;
    for (int i = 0; i < kPlayers; ++i) players.emplace_back(host.Port());

    std::vector<double> milliseconds;
    for (auto _ : state) milliseconds = SaveMilliseconds(players);
    // The peak of memory comes while a passphrase is being hashed.
    players.back().Do("POST", "/auth/link", R"({"provider":"bench","name":"last","passphrase":"long enough"})");

    std::ranges::sort(milliseconds);
    state.counters["p50_ms"] = milliseconds[kSaves / 2];
    state.counters["p99_ms"] = milliseconds[kSaves * 99 / 100];
    state.counters["host_peak_MB"] = host.PeakMegabytes();
}
BENCHMARK(HostWithAThousandPlayers)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The host holds at most its budget for them, and closes those that fall behind it.
void HostWithTwoThousandSilentWatchers(benchmark::State& state) {
    AllowAllDescriptors();
    const TemporaryFolder data;
    const HostProcess host({"--data", data.Path()}, kManyGuests);
    const RawAnswer session = RawClient(host.Port()).Ask("POST", "/auth/guest");
    const std::string token = session.Member("token");
    const std::string path = "/db/Users/" + session.Member("id") + "/resourcesData.json";
    // Each on a connection of its own, as the host closes one left idle for longer than opening the watchers takes.
    const auto rewrite = [&](char letter) {
        const RawAnswer answer =
            RawClient(host.Port()).Ask("PUT", path, token, '"' + std::string(kLargeValueBytes, letter) + '"');
        Require(answer.status == 200, "a write failed");
    };
    rewrite('a');

    std::deque<RawClient> watchers;
    std::vector<RawClient*> served;
    std::string watcherToken;
    int refused = 0;  // for want of room to buffer their first event
    for (int i = 0; i < kSilentWatchers; ++i) {
        if (i % kWatchersPerSession == 0)
            watcherToken = RawClient(host.Port()).Ask("POST", "/auth/guest").Member("token");
        const int status = watchers.emplace_back(host.Port()).OpenStream(path, watcherToken);
        Require(status == 200 || status == 429, "a watcher was neither served nor refused");
        if (status == 200)
            served.push_back(&watchers.back());
        else
            ++refused;
    }
    const auto start = Clock::now();
    for (auto _ : state)
        for (int i = 1; i <= kRewrites; ++i) rewrite(static_cast<char>('a' + i));
    state.counters["rewrite_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kRewrites;
    state.counters["host_peak_MB"] = host.PeakMegabytes();
    state.counters["refused"] = refused;
    state.counters["served"] = static_cast<double>(served.size());
    // Ten rewrites are more than a stream's budget, so each of those has fallen behind it.
    state.counters["closed"] = static_cast<double>(
        std::ranges::count_if(served, [](RawClient* watcher) { return watcher->IsClosedByHost(); }));
}
BENCHMARK(HostWithTwoThousandSilentWatchers)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wk
