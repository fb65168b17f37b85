// The host as an attacker meets it: over loopback, with bytes of their own choosing. Each test ends by checking that
// what was there before is still there, and that the host still serves.
#include <fmt/format.h>
#include <sanitizer/allocator_interface.h>
#include <atomic>
#include <thread>

#include "host/message.hpp"
#include "host/server.hpp"
#include "host/store.hpp"
#include "host_probe/host_process.hpp"
#include "host_probe/raw_client.hpp"
#include "host_probe/test_store.hpp"

namespace wk {
namespace {

using namespace std::chrono_literals;

struct Session {
    std::string id, token;
};

class HostileTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (const auto missing = store.Missing()) GTEST_SKIP() << *missing;
    }
    void Start(host::Limits limits = {}, std::vector<std::string> trustedProxies = {}) {
        server.reset();
        server = host::Server::Start(
            store.With({.clock = [this] { return std::chrono::sys_seconds(std::chrono::seconds(seconds.load())); },
                        .cheapHashing = true,
                        .limits = limits}),
            {.trustedProxies = std::move(trustedProxies)});
        ASSERT_TRUE(server);
        port = server->Port();
    }

    // From `address` as a trusted proxy would pass it on.
    RawAnswer Send(std::string_view method, std::string_view target, std::string_view token = {},
                   std::string_view body = {}, std::string_view address = "192.0.2.1") {
        RawClient client(port);
        client.Send(
            fmt::format("{} {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nX-Real-IP: {}\r\nContent-Length: {}\r\n\r\n{}",
                        method, target, token, address, body.size(), body));
        return client.TakeAnswer();
    }
    RawAnswer Db(std::string_view method, std::string_view path, const Session& who, std::string_view body = {}) {
        return Send(method, fmt::format("/db/{}.json", path), who.token, body);
    }
    Session Guest(std::string_view address = "192.0.2.1") {
        const RawAnswer answer = Send("POST", "/auth/guest", {}, {}, address);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return {answer.Member("id"), answer.Member("token")};
    }
    void Tick() { std::this_thread::sleep_for(250ms); }

    void Keep(const Session& who) {
        keeper = who;
        ASSERT_EQ(Db("PUT", "Users/" + who.id, who, R"({"lastDeviceID":"A","gold":7})").status, 200);
    }
    void ExpectIntact() {
        EXPECT_EQ(Db("GET", "Users/" + keeper.id, keeper).body, R"({"gold":7,"lastDeviceID":"A"})");
        EXPECT_EQ(Send("GET", "/db/Maintain/isActive.json").body, "false");
    }

    TestStore store{GetParam()};
    std::atomic<std::int64_t> seconds = std::chrono::sys_days(std::chrono::year(2026) / 3 / 4).time_since_epoch() / 1s;
    std::unique_ptr<host::Server> server;
    std::uint16_t port = 0;
    Session keeper;
};

INSTANTIATE_TEST_SUITE_P(Stores, HostileTest, testing::Values(StoreKind::sqlite, StoreKind::postgresql),
                         [](const auto& kind) { return KindName(kind.param); });

TEST_P(HostileTest, MalformedRequestsAreAnsweredBeforeTheHostHangsUp) {
    Start();
    Keep(Guest());
    std::string manyHeaders;
    for (int i = 0; i < 100; ++i) manyHeaders += fmt::format("X-{}: 1\r\n", i);
    const std::string oversized = "\"" + std::string(host::kMaxBodyBytes + 1000, 'x') + "\"";
    const std::pair<std::string, int> cases[] = {
        {"GET /current-time-server.php HTTP/1.1\r\nX-Big: " + std::string(20'000, 'a') + "\r\n\r\n", 431},
        {"GET /current-time-server.php HTTP/1.1\r\n" + manyHeaders + "\r\n", 431},
        {"POST /auth/guest HTTP/1.1\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {"POST /auth/guest HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 1\r\n\r\nx", 400},
        {"POST /auth/guest HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nxx", 400},
        {"GET /current-time-server.php\r\n\r\n", 400},
        {"GET /current time.php HTTP/1.1\r\n\r\n", 400},
        {"\x16\x03\x01 not HTTP\r\n\r\n", 400},
        {"POST /auth/guest HTTP/1.1\r\nTransfer-Encoding: chunked, gzip\r\n\r\n0\r\n\r\n", 400},
        // A chunk's line is read whole before it is parsed, so a long one must not be held, nor parsed again and again.
        {"POST /auth/guest HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1;" + std::string(3'000'000, 'e') +
             "\r\nx\r\n0\r\n\r\n",
         400},
        {fmt::format("PUT /db/Users/{}.json HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                     keeper.id, keeper.token, oversized.size(), oversized),
         413},
    };
    for (const auto& [request, status] : cases) {
        SCOPED_TRACE(request.substr(0, 60));
        RawClient client(port);
        client.Send(request);
        const RawAnswer answer = client.TakeAnswer();
        EXPECT_EQ(answer.status, status);
        EXPECT_THAT(answer.body, testing::HasSubstr("error"));
        EXPECT_TRUE(client.IsClosedByHost());
    }
    ExpectIntact();
}

TEST_P(HostileTest, ANumberIsStoredOnlyIfItReadsBackAsWritten) {
    Start();
    Keep(Guest());
    const std::string at = "Users/" + keeper.id + "/n";
    const std::pair<std::string, std::string> kept[] = {
        {"0.1", "0.1"},           {"-2.5e-3", "-0.0025"},
        {"1.5E2", "150.0"},       {"18446744073709551615", "18446744073709551615"},
        {"-0.0", "-0.0"},         {"-9223372036854775808", "-9223372036854775808"},
        {"[1,2.25]", "[1,2.25]"},
    };
    for (const auto& [written, read] : kept) {
        ASSERT_EQ(Db("PUT", at, keeper, written).status, 200) << written;
        EXPECT_EQ(Db("GET", at, keeper).body, read);
    }
    for (const char* refused : {"123456789012345678901234567890", "18446744073709551616", "-9223372036854775809",
                                "0.30000000000000001", "1e-400", "1e400", R"({"a":[1,99999999999999999999]})"}) {
        EXPECT_EQ(Db("PUT", at, keeper, refused).status, 400) << refused;
        EXPECT_EQ(Db("GET", at, keeper).body, "[1,2.25]") << refused;
    }
    EXPECT_EQ(Db("PUT", at, keeper, R"("12345678901234567890123456789")").status, 200);
    Db("DELETE", at, keeper);
    ExpectIntact();
}

TEST_P(HostileTest, StreamsAreCountedBySessionAndInAll) {
    Start({.streamsPerSession = 3, .streams = 5});
    Keep(Guest());
    const Session other = Guest();
    std::deque<RawClient> open;
    const auto watch = [&](const Session& who) {
        return open.emplace_back(port).OpenStream("/db/Users/" + who.id + ".json", who.token);
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(watch(keeper), 200);
    EXPECT_EQ(watch(keeper), 429);
    EXPECT_EQ(open.emplace_back(port).OpenStream("/chat/connect?sender=" + keeper.id + "-", keeper.token), 429);
    EXPECT_EQ(watch(other), 200);
    EXPECT_EQ(open.emplace_back(port).OpenStream("/db/Maintain.json"), 200);  // someone not signed in
    EXPECT_EQ(watch(other), 429);

    open.pop_front();  // hung up, which frees its place
    Tick();
    EXPECT_EQ(watch(other), 200);
    ExpectIntact();
}

TEST_P(HostileTest, MoreSessionsOfOneAccountDoNotWidenItsShareOfStreams) {
    Start({.streamsPerSession = 3, .streamsPerAccount = 4});
    const auto signIn = [&] {
        const RawAnswer answer =
            Send("POST", "/auth/sign-in", {}, R"({"provider":"p","name":"ann","passphrase":"long enough"})");
        EXPECT_EQ(answer.status, 200) << answer.body;
        return Session{answer.Member("id"), answer.Member("token")};
    };
    const Session first = signIn();
    const Session second = signIn();
    ASSERT_EQ(first.id, second.id);
    Keep(first);
    std::deque<RawClient> open;
    const auto watch = [&](const Session& who, const std::string& path) {
        return open.emplace_back(port).OpenStream("/db/" + path + ".json", who.token);
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(watch(first, "Users/" + first.id), 200);
    EXPECT_EQ(watch(second, "Users/" + first.id), 200);
    EXPECT_EQ(watch(second, "Maintain"), 429);  // what anyone may read counts too, once the token is known
    EXPECT_EQ(open.emplace_back(port).OpenStream("/chat/connect?sender=" + first.id + "-", second.token), 429);
    EXPECT_EQ(watch(Guest(), "Maintain"), 200);
    ExpectIntact();
}

TEST_P(HostileTest, ASilentWatcherIsClosedOnceItsSessionOrTheHostHoldsTooMuch) {
    const host::Limits budgets[] = {
        {.bufferedBytesPerStream = 64 << 20, .bufferedBytesPerSession = 2 << 20},
        {.bufferedBytesPerStream = 64 << 20, .bufferedBytes = 2 << 20},
    };
    for (const host::Limits& limits : budgets) {
        Start(limits);
        Keep(Guest());
        const Session reader = Guest();
        const Session writer = Guest();
        std::deque<RawClient> silent;
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(silent.emplace_back(port).OpenStream("/db/Users/" + writer.id + "/userName.json", reader.token),
                      200);
        for (char c = 'a'; c <= 'z'; ++c)
            ASSERT_EQ(Db("PUT", "Users/" + writer.id + "/userName", writer, '"' + std::string(900'000, c) + '"').status,
                      200);
        for (RawClient& watcher : silent) EXPECT_TRUE(watcher.IsClosedByHost());
        ExpectIntact();
    }
}

// Readers that keep up cost no copies of what they watch, however many paths of a large value they watch.
TEST_P(HostileTest, WatchesOfManyPathsHoldNoCopiesOfTheirValues) {
#if !defined(__has_feature) || !__has_feature(address_sanitizer)
    GTEST_SKIP() << "counts what the sanitizer's allocator holds";
#endif
    Start();
    Keep(Guest());
    constexpr int kDepth = 16;  // the streams of one session
    std::string nested = '"' + std::string(900'000, 'x') + '"';
    for (int i = 0; i < kDepth; ++i) nested = R"({"a":)" + nested + '}';
    std::vector<Session> watchers = {Guest(), Guest()};
    for (const Session& who : watchers) ASSERT_EQ(Db("PUT", "Users/" + who.id + "/d", who, nested).status, 200);
    Tick();
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    std::deque<RawClient> open;
    for (const Session& who : watchers) {
        std::string path = "/db/Users/" + who.id + "/d";
        for (int i = 0; i < kDepth; ++i, path += "/a") {
            ASSERT_EQ(open.emplace_back(port).OpenStream(path + ".json", who.token), 200);
            EXPECT_GT(open.back().NextEvent().body.size(), 900'000u);
        }
    }
    Tick();
    EXPECT_LT(__sanitizer_get_current_allocated_bytes(), before + (4 << 20));
    ExpectIntact();
}

TEST_P(HostileTest, AWatchWhoseFirstEventIsOverTheBudgetIsRefused) {
    Start({.bufferedBytesPerSession = 1000});
    Keep(Guest());
    ASSERT_EQ(Db("PUT", "Users/" + keeper.id + "/userName", keeper, '"' + std::string(2000, 'x') + '"').status, 200);
    EXPECT_EQ(RawClient(port).OpenStream("/db/Users/" + keeper.id + "/userName.json", keeper.token), 429);
    EXPECT_EQ(RawClient(port).OpenStream("/db/Users/" + keeper.id + "/lastDeviceID.json", keeper.token), 200);
    Db("DELETE", "Users/" + keeper.id + "/userName", keeper);
    ExpectIntact();
}

TEST_P(HostileTest, GuestsAreLimitedByAddressAndOnlyATrustedProxyNamesOne) {
    Start({.guestsPerMinute = 3, .guestsPerDay = 5});
    for (int i = 0; i < 3; ++i) Guest("192.0.2.1");
    // Not from a trusted proxy, so each of these is loopback's.
    EXPECT_EQ(Send("POST", "/auth/guest", {}, {}, "192.0.2.2").status, 429);

    Start({.guestsPerMinute = 3, .guestsPerDay = 5}, {"127.0.0.1"});
    for (int i = 0; i < 3; ++i) Guest("192.0.2.1");
    EXPECT_EQ(Send("POST", "/auth/guest", {}, {}, "192.0.2.1").status, 429);
    Keep(Guest("192.0.2.2"));
    seconds += 61;
    Guest("192.0.2.1");
    Guest("192.0.2.1");
    seconds += 61;
    EXPECT_EQ(Send("POST", "/auth/guest", {}, {}, "192.0.2.1").status, 429);
    seconds += 24 * 3600;
    Guest("192.0.2.1");
    ExpectIntact();
}

TEST_P(HostileTest, WrongPassphrasesDelayOnlyThatAddressAtThatIdentity) {
    Start({.failuresBeforeDelay = 3, .longestDelaySeconds = 10}, {"127.0.0.1"});
    Keep(Guest());
    const auto signIn = [&](const char* passphrase, const char* address) {
        return Send("POST", "/auth/sign-in", {},
                    fmt::format(R"({{"provider":"p","name":"ann","passphrase":"{}"}})", passphrase), address)
            .status;
    };
    ASSERT_EQ(signIn("rightful one", "192.0.2.1"), 200);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(signIn("a wrong one", "198.51.100.7"), 401);
    EXPECT_EQ(signIn("a wrong one", "198.51.100.7"), 401);  // the fourth failure: one second to wait
    EXPECT_EQ(signIn("rightful one", "198.51.100.7"), 429);
    EXPECT_EQ(signIn("rightful one", "192.0.2.1"), 200);
    EXPECT_EQ(signIn("rightful one", "192.0.2.9"), 200);

    // The waits double, up to the longest.
    for (const int wait : {2, 4, 8, 10, 10}) {
        seconds += wait / 2;
        EXPECT_EQ(signIn("a wrong one", "198.51.100.7"), 401) << wait;
        seconds += wait - 1;
        EXPECT_EQ(signIn("a wrong one", "198.51.100.7"), 429) << wait;
        seconds += 1;
    }
    // Spoofing the header from outside the proxy changes nothing.
    Start({.failuresBeforeDelay = 3, .longestDelaySeconds = 10});
    for (const char* address : {"203.0.113.1", "203.0.113.2", "203.0.113.3", "203.0.113.4"})
        EXPECT_EQ(signIn("a wrong one", address), 401);
    EXPECT_EQ(signIn("rightful one", "203.0.113.5"), 429);
    ExpectIntact();
}

TEST_P(HostileTest, NamesThatLookAlikeAreOneName) {
    Start();
    Keep(Guest());
    const Session alice = keeper;
    const Session mallory = Guest();
    const auto claim = [&](const Session& who, const std::string& name) {
        return Db("PUT", "User%20names/" + name, who, '"' + who.id + '"').status;
    };
    ASSERT_EQ(claim(alice, "alice"), 200);
    for (const char* lookalike :
         {"Alice", "alice%20", "%20ALICE", "%EF%BD%81lice", "al%E2%80%8Bice", "%D0%B0lice", "%E2%80%8Balice%E2%80%8D"})
        EXPECT_EQ(claim(mallory, lookalike), 409) << lookalike;

    // Two names at most, so that a rename claims the new one before it frees the old.
    EXPECT_EQ(claim(alice, "Alice%20Smith"), 200);
    EXPECT_EQ(claim(alice, "alice"), 200);
    EXPECT_EQ(claim(alice, "Third"), 403);
    EXPECT_EQ(Db("DELETE", "User%20names/alice", alice).status, 200);
    EXPECT_EQ(claim(alice, "Third"), 200);
    EXPECT_EQ(claim(mallory, "%D0%B0lice"), 200);
    EXPECT_EQ(Db("GET", "User%20names/%D0%B0lice", mallory).body, '"' + mallory.id + '"');  // as typed

    // A store from before the keys has them made when it opens; names that already look alike stay with their holders.
    server.reset();
    {
        const auto old = host::OpenStore(store.Folder(), store.Url());
        old->Run("DELETE FROM names");
        old->Run(R"(INSERT INTO documents VALUES('User names', 'ALICE', '"old"'))");
        old->SetSeedVersion(1);
    }
    Start();
    EXPECT_EQ(claim(mallory, "Alice"), 409);
    EXPECT_EQ(claim(mallory, "%D0%B0lice"), 200);
    EXPECT_EQ(claim(alice, "third"), 403);  // her own look-alike, but she holds two
    ExpectIntact();
}

TEST_P(HostileTest, ChatSendersGoByTheirOwnName) {
    Start();
    Keep(Guest());
    const auto connect = [&](const std::string& name) {
        return RawClient(port).OpenStream("/chat/connect?region=EU&sender=" + keeper.id + '-' + name, keeper.token);
    };
    const Session mallory = Guest();
    ASSERT_EQ(Db("PUT", "User%20names/Bob", mallory, '"' + mallory.id + '"').status, 200);
    EXPECT_EQ(connect("Mallory"), 403);
    EXPECT_EQ(connect(""), 200);
    EXPECT_EQ(connect(keeper.id.substr(0, 8)), 200);  // the name of a player who has chosen none
    ASSERT_EQ(Db("PUT", "Users/" + keeper.id + "/userName", keeper, R"("Ann")").status, 200);
    for (const char* lookalike : {"Ann", "ann", "%20ANN", "%D0%90nn"}) EXPECT_EQ(connect(lookalike), 200) << lookalike;
    // The owner writes the record's name at will, so one that looks like another's is not its own.
    ASSERT_EQ(Db("PUT", "Users/" + keeper.id + "/userName", keeper, R"("bob")").status, 200);
    for (const char* lookalike : {"bob", "Bob", "B%D0%BEb"}) EXPECT_EQ(connect(lookalike), 403) << lookalike;
    ASSERT_EQ(Db("PUT", "User%20names/Annie", keeper, '"' + keeper.id + '"').status, 200);
    EXPECT_EQ(connect("Annie"), 200);
    EXPECT_EQ(connect("ANNIE%E2%80%8B"), 200);
    std::vector<std::string> put = {"put", "Developers/" + keeper.id, "true"};
    for (const std::string& argument : store.Arguments()) put.push_back(argument);
    ASSERT_TRUE(RunHostCommand(put));
    EXPECT_EQ(connect("Mallory"), 200);  // a developer, looking at Mallory's record
    Db("DELETE", "Users/" + keeper.id + "/userName", keeper);
    ExpectIntact();
}

TEST_P(HostileTest, OneRecentUserSlotForEachAccount) {
    Start();
    Keep(Guest());
    const Session other = Guest();
    const auto take = [&](const Session& who, int slot) {
        return Db("PUT", fmt::format("Recent%20users/{}/id", slot), who, '"' + who.id + '"').status;
    };
    EXPECT_EQ(take(keeper, 5), 200);
    EXPECT_EQ(take(keeper, 5), 200);
    EXPECT_EQ(take(keeper, 6), 403);
    EXPECT_EQ(take(other, 5), 200);
    EXPECT_EQ(take(keeper, 6), 200);
    ExpectIntact();
}

TEST_P(HostileTest, RoomsAreMadeAtARateAndUpToATotal) {
    Start({.roomsPerMinute = 3, .roomsPerAccount = 5});
    Keep(Guest());
    RawClient chat(port);
    ASSERT_EQ(chat.OpenStream("/chat/connect?region=EU&sender=" + keeper.id + "-", keeper.token), 200);
    const std::string connection = chat.NextEvent().Member("connection");
    const auto subscribe = [&](const std::string& rooms) {
        return Send("POST", "/chat/subscribe", keeper.token,
                    fmt::format(R"({{"connection":{},"rooms":[{}]}})", connection, rooms))
            .status;
    };
    const auto publish = [&](const std::string& room) {
        return Send("POST", "/chat/publish", keeper.token,
                    fmt::format(R"({{"connection":{},"room":"{}","text":"hi"}})", connection, room))
            .status;
    };
    EXPECT_EQ(subscribe(R"("a","b","c","d")"), 429);
    EXPECT_EQ(subscribe(R"("a","b","c")"), 200);
    EXPECT_EQ(subscribe(R"("a","b","c")"), 200);
    EXPECT_EQ(publish("d"), 429);
    seconds += 61;
    EXPECT_EQ(publish("d"), 200);
    EXPECT_EQ(subscribe(R"("e")"), 200);
    EXPECT_EQ(publish("f"), 403);
    EXPECT_EQ(subscribe(R"("f")"), 403);
    EXPECT_EQ(publish("a"), 200);
    ExpectIntact();
}

}  // namespace
}  // namespace wk
