// Ten thousand players, each saving every 15 seconds with two watches and a chat connection in a room of a hundred:
// across four hosts on one PostgreSQL database, and beside it on one host of each store.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/fault.hpp"
#include "host_probe/host_process.hpp"
#include "host_probe/raw_client.hpp"
#include "host_probe/test_store.hpp"

namespace wk {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPlayers = 10'000;
constexpr int kPlayersOnOneHost = 4'000;
constexpr auto kSaveInterval = std::chrono::microseconds(15'000'000) / kPlayers;
constexpr int kSavesPerChatMessage = 20;
constexpr std::size_t kRecordBytes = 20'000;
constexpr int kThreads = 48;
constexpr int kRooms = 100;  // of a hundred players each
constexpr rlim_t kDescriptors = 200'000;

// All of them come from loopback, and one host may hold all of their streams.
const std::vector<std::string> kLoopbackCrowd = {
    "--limit", "guests-per-minute=20000", "--limit", "guests-per-day=20000", "--limit", "streams=40000"};

// Four for each player here, and as many again in the hosts, which inherit the limit.
void AllowManyDescriptors() {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_max = std::max(descriptors.rlim_max, kDescriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &descriptors) != 0) {
        getrlimit(RLIMIT_NOFILE, &descriptors);
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }
}

std::string Record(int save) {
    std::string json = R"({"lastDeviceID":"bench","factories":[)";
    for (int i = 0; json.size() < kRecordBytes; ++i)
        json += fmt::format(R"({{"tier":{},"upgradedNumber":[{},2,3,4]}},)", i % 4, save);
    return json + "{}]}";
}

struct Player {
    Player(std::uint16_t port, int number)
        : port(port), calls(std::make_unique<RawClient>(port)), deviceWatch(port), maintainWatch(port), chat(port),
          room(fmt::format("Room {}", number % kRooms)) {
        const RawAnswer session = calls->Ask("POST", "/auth/guest");
        Require(session.status == 200, "a guest was refused");
        token = session.Member("token");
        record = "/db/Users/" + session.Member("id");
        Require(deviceWatch.OpenStream(record + "/lastDeviceID.json", token) == 200 &&
                    maintainWatch.OpenStream("/db/Maintain/isActive.json", token) == 200 &&
                    chat.OpenStream("/chat/connect?region=EU&sender=" + session.Member("id") + "-", token) == 200,
                "a stream was refused");
        connection = chat.NextEvent().Member("connection");
        Do("POST", "/chat/subscribe", fmt::format(R"({{"connection":{},"rooms":["{}"]}})", connection, room));
    }

    void Do(std::string_view method, const std::string& target, std::string_view body = {}) {
        RawAnswer answer = calls->Ask(method, target, token, body);
        // The host hangs up on a connection that has been idle for long, as while the others join.
        if (answer.status == 0) {
            calls = std::make_unique<RawClient>(port);
            answer = calls->Ask(method, target, token, body);
        }
        Require(answer.status == 200, fmt::format("{} {}: {} {}", method, target, answer.status, answer.body));
    }

    std::uint16_t port;
    std::unique_ptr<RawClient> calls;
    RawClient deviceWatch, maintainWatch, chat;
    std::string room, token, record, connection;
};

// The share of the players whose number is `worker` modulo `workers`, each saving twice, timed from when each save was
// due, so that a stall counts against every save that it holds up. It tells `ready` once they have joined, and then
// waits for the start.
std::vector<double> PlaySaves(const std::vector<std::uint16_t>& ports, int players, int worker, int workers, int ready,
                              int go) {
    std::vector<int> mine;
    for (int i = worker; i < players; i += workers) mine.push_back(i);
    std::deque<Player> joined;
    {
        std::mutex mutex;
        std::atomic<std::size_t> next = 0;
        std::vector<Player*> byIndex(mine.size());
        std::vector<std::jthread> joining;
        for (int t = 0; t < kThreads; ++t)
            joining.emplace_back([&] {
                for (std::size_t i = 0; (i = next++) < mine.size();) {
                    // As a proxy would spread them.
                    Player player(ports[static_cast<std::size_t>(mine[i]) % ports.size()], mine[i]);
                    const std::lock_guard lock(mutex);
                    byIndex[i] = &joined.emplace_back(std::move(player));
                }
            });
        joining.clear();
        std::deque<Player> ordered;
        for (Player* player : byIndex) ordered.push_back(std::move(*player));
        joined = std::move(ordered);
    }
    const char byte = 1;
    Require(write(ready, &byte, 1) == 1, "no pipe");
    std::int64_t startTicks = 0;
    Require(read(go, &startTicks, sizeof startTicks) == sizeof startTicks, "no start");
    const auto start = Clock::time_point(Clock::duration(startTicks));

    const int saves = 2 * static_cast<int>(mine.size());
    std::vector<double> milliseconds(static_cast<std::size_t>(saves));
    std::atomic<int> next = 0;
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int k = 0; (k = next++) < saves;) {
                const std::size_t index = static_cast<std::size_t>(k) % mine.size();
                const int save = k / static_cast<int>(mine.size()) * players + mine[index];
                const std::string json = Record(save);
                const auto due = start + save * kSaveInterval;
                std::this_thread::sleep_until(due);
                Player& player = joined[index];
                player.Do("GET", player.record + "/lastDeviceID.json");
                player.Do("PUT", player.record + ".json", json);
                milliseconds[static_cast<std::size_t>(k)] =
                    std::chrono::duration<double, std::milli>(Clock::now() - due).count();
                if (save % kSavesPerChatMessage == 0)
                    player.Do(
                        "POST", "/chat/publish",
                        fmt::format(R"({{"connection":{},"room":"{}","text":"Hi"}})", player.connection, player.room));
            }
        });
    threads.clear();
    return milliseconds;
}

// The players are spread over processes of their own, since each holds four connections and a process may open only
// so many.
void Players(benchmark::State& state, int hostCount, int players, StoreKind kind) {
    const TestStore store(kind);
    if (const auto missing = store.Missing()) return state.SkipWithError(missing->c_str());
    AllowManyDescriptors();
    std::deque<HostProcess> hosts;
    std::vector<std::uint16_t> ports;
    for (int i = 0; i < hostCount; ++i) ports.push_back(hosts.emplace_back(store.Arguments(), kLoopbackCrowd).Port());

    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    const int workers = std::max(1, static_cast<int>(4 * players / std::max<rlim_t>(descriptors.rlim_cur / 2, 1)) + 1);
    struct Worker {
        pid_t process = 0;
        int ready = -1, go = -1, results = -1;
    };
    std::vector<Worker> running;
    for (int w = 0; w < workers; ++w) {
        int ready[2], go[2], results[2];
        Require(pipe(ready) == 0 && pipe(go) == 0 && pipe(results) == 0, "no pipe");
        const pid_t process = fork();
        if (process == 0) {
            const std::vector<double> milliseconds = PlaySaves(ports, players, w, workers, ready[1], go[0]);
            const auto bytes = static_cast<std::ptrdiff_t>(milliseconds.size() * sizeof(double));
            for (std::ptrdiff_t done = 0; done < bytes;) {
                const ssize_t written =
                    write(results[1], reinterpret_cast<const char*>(milliseconds.data()) + done, bytes - done);
                if (written <= 0) break;
                done += written;
            }
            _exit(0);  // leaving the hosts and the store to the parent
        }
        close(ready[1]), close(go[0]), close(results[1]);
        running.push_back({process, ready[0], go[1], results[0]});
    }
    bool allReady = true;
    for (const Worker& worker : running) {
        char byte = 0;
        allReady &= read(worker.ready, &byte, 1) == 1;
    }
    const std::int64_t start = (Clock::now() + std::chrono::milliseconds(200)).time_since_epoch().count();
    for (const Worker& worker : running) allReady &= write(worker.go, &start, sizeof start) == sizeof start;

    std::vector<double> milliseconds;
    for (auto _ : state)
        for (const Worker& worker : running) {
            double value = 0;
            while (read(worker.results, &value, sizeof value) == sizeof value) milliseconds.push_back(value);
        }
    for (const Worker& worker : running) {
        close(worker.ready), close(worker.go), close(worker.results);
        waitpid(worker.process, nullptr, 0);
    }
    if (!allReady || milliseconds.size() != static_cast<std::size_t>(2 * players))
        return state.SkipWithError("a player failed");
    std::ranges::sort(milliseconds);
    state.counters["players"] = players;
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

// A host's own limit of open files allows it fewer players than four hosts share.
void ManyHostsFourOnPostgreSQL(benchmark::State& state) { Players(state, 4, kPlayers, StoreKind::postgresql); }
void ManyHostsOneOnSQLite(benchmark::State& state) { Players(state, 1, kPlayersOnOneHost, StoreKind::sqlite); }
void ManyHostsOneOnPostgreSQL(benchmark::State& state) { Players(state, 1, kPlayersOnOneHost, StoreKind::postgresql); }
BENCHMARK(ManyHostsFourOnPostgreSQL)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(ManyHostsOneOnSQLite)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(ManyHostsOneOnPostgreSQL)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wk
