// Several hosts on one PostgreSQL database, each player on whichever host the proxy would have chosen: every rule
// holds as on one host.
#include <fmt/format.h>
#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "host/server.hpp"
#include "host_probe/host_process.hpp"
#include "host_probe/raw_client.hpp"
#include "host_probe/test_store.hpp"

namespace wk {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

struct Player {
    std::uint16_t port = 0;  // of its host
    std::string id, token;

    RawAnswer Ask(std::string_view method, std::string_view target, std::string_view body = {}) const {
        return RawClient(port).Ask(method, target, token, body);
    }
    RawAnswer Db(std::string_view method, std::string_view path, std::string_view body = {}) const {
        return Ask(method, fmt::format("/db/{}.json", path), body);
    }
    // The same account, as a device that reaches another host.
    Player On(std::uint16_t other) const { return {other, id, token}; }
};

class ManyHostsTest : public testing::Test {
protected:
    void SetUp() override {
        if (const auto missing = store.Missing()) GTEST_SKIP() << *missing;
        for (int i = 0; i < 3; ++i) {
            hosts.push_back(host::Server::Start(
                store.With({.cheapHashing = true, .limits = {.guestsPerMinute = 1000, .guestsPerDay = 1000}})));
            ASSERT_TRUE(hosts.back());
        }
    }
    std::uint16_t Port(std::size_t host) const { return hosts[host % hosts.size()]->Port(); }
    Player Join(std::size_t host) {
        const RawAnswer session = RawClient(Port(host)).Ask("POST", "/auth/guest");
        EXPECT_EQ(session.status, 200) << session.body;
        return {Port(host), session.Member("id"), session.Member("token")};
    }
    // The connection's number, once in `room`.
    static std::string Chat(RawClient& chat, const Player& player, const std::string& room) {
        EXPECT_EQ(chat.OpenStream("/chat/connect?region=EU&sender=" + player.id + "-", player.token), 200);
        const std::string connection = chat.NextEvent().Member("connection");
        EXPECT_EQ(
            player
                .Ask("POST", "/chat/subscribe", fmt::format(R"({{"connection":{},"rooms":["{}"]}})", connection, room))
                .status,
            200);
        chat.NextEvent();  // subscribed
        return connection;
    }

    TestStore store{StoreKind::postgresql};
    std::vector<std::unique_ptr<host::Server>> hosts;
};

TEST_F(ManyHostsTest, PlayersOnDifferentHostsChatAndSeeEachOther) {
    const Player ann = Join(0), bob = Join(1), cid = Join(2);
    ASSERT_EQ(
        ann.Db("PUT", "Users/" + ann.id, R"({"lastDeviceID":"A","userName":"Ann","resourcesData":{"gold":5}})").status,
        200);
    EXPECT_EQ(bob.Db("GET", "Users/" + ann.id + "/userName").body, R"("Ann")");
    ASSERT_EQ(ann.Db("PUT", "User%20names/Ann", '"' + ann.id + '"').status, 200);
    EXPECT_EQ(cid.Db("GET", "User%20names/Ann").body, '"' + ann.id + '"');

    // A watch on one host hears a write on another within a tenth of a second of its answer. A test machine busy
    // with other tests may stall any one of them, so the fastest of a few must make it, and none may take a second.
    RawClient watch(bob.port);
    ASSERT_EQ(watch.OpenStream("/db/Users/" + ann.id + "/resourcesData.json", bob.token), 200);
    EXPECT_EQ(Json::parse(watch.NextEvent().body), Json::parse(R"({"path":"/","data":{"gold":5}})"));
    auto fastest = std::chrono::steady_clock::duration::max();
    for (int gold = 6; gold <= 10; ++gold) {
        ASSERT_EQ(ann.Db("PUT", "Users/" + ann.id + "/resourcesData/gold", std::to_string(gold)).status, 200);
        const auto written = std::chrono::steady_clock::now();
        EXPECT_EQ(Json::parse(watch.NextEvent().body),
                  Json::parse(R"({"path":"/","data":{"gold":)" + std::to_string(gold) + "}}"));
        const auto took = std::chrono::steady_clock::now() - written;
        EXPECT_LT(took, 1s);
        fastest = std::min(fastest, took);
    }
    EXPECT_LT(fastest, 100ms);

    // Each member, whatever its host, hears the room's messages in one order.
    RawClient annChat(ann.port), bobChat(bob.port);
    Chat(annChat, ann, "hall");
    const std::string bobConnection = Chat(bobChat, bob, "hall");
    RawClient cidChat(cid.port);
    const std::string cidConnection = Chat(cidChat, cid, "hall");
    constexpr std::size_t kMessages = 20;
    std::jthread other([&] {
        for (std::size_t i = 0; i < kMessages; ++i)
            bob.Ask("POST", "/chat/publish",
                    fmt::format(R"({{"connection":{},"room":"hall","text":"b{}"}})", bobConnection, i));
    });
    for (std::size_t i = 0; i < kMessages; ++i)
        cid.Ask("POST", "/chat/publish",
                fmt::format(R"({{"connection":{},"room":"hall","text":"c{}"}})", cidConnection, i));
    other.join();
    const auto heard = [](RawClient& chat) {
        std::vector<std::string> texts;
        while (texts.size() < 2 * kMessages) {
            const Json event = Json::parse(chat.NextEvent().body);
            for (const Json& message : event.at("messages")) texts.push_back(message.at("text"));
        }
        return texts;
    };
    const std::vector<std::string> byAnn = heard(annChat);
    EXPECT_EQ(heard(bobChat), byAnn);
    EXPECT_EQ(heard(cidChat), byAnn);
}

// Two names that look alike, so that the loser meets the look-alike rule whichever of them wins.
TEST_F(ManyHostsTest, ANameRacedFromTwoHostsGoesToOne) {
    for (int round = 0; round < 10; ++round) {
        const Player racers[] = {Join(0), Join(1)};
        const std::string names[] = {fmt::format("Racer{}", round), fmt::format("racer{}%20", round)};
        std::atomic<int> ready = 0;
        int statuses[2] = {};
        {
            std::jthread threads[2];
            for (int i = 0; i < 2; ++i)
                threads[i] = std::jthread([&, i] {
                    for (++ready; ready < 2;) std::this_thread::yield();
                    statuses[i] = racers[i].Db("PUT", "User%20names/" + names[i], '"' + racers[i].id + '"').status;
                });
        }
        EXPECT_EQ(std::min(statuses[0], statuses[1]), 200) << round;
        EXPECT_EQ(std::max(statuses[0], statuses[1]), 409) << round;
        const int winner = statuses[0] == 200 ? 0 : 1;
        const Player reader = Join(2);
        EXPECT_EQ(reader.Db("GET", "User%20names/" + names[winner]).body, '"' + racers[winner].id + '"');
        EXPECT_EQ(reader.Db("GET", "User%20names/" + names[1 - winner]).body, "null");
    }
}

TEST_F(ManyHostsTest, EveryHostKnowsEverySessionAndEachTakeover) {
    const Player device = Join(0);
    const Player elsewhere = device.On(Port(1));
    const std::string record = "Users/" + device.id;
    ASSERT_EQ(device.Db("PUT", record, R"({"lastDeviceID":"A","gold":1})").status, 200);
    EXPECT_EQ(elsewhere.Db("GET", record).body, R"({"gold":1,"lastDeviceID":"A"})");

    // A new device takes the account over through host B; the old one's saves through host C are refused.
    ASSERT_EQ(elsewhere.Db("PUT", record + "/lastDeviceID", R"("B")").status, 200);
    EXPECT_EQ(device.On(Port(2)).Db("PUT", record, R"({"lastDeviceID":"A","gold":2})").status, 403);
    EXPECT_EQ(elsewhere.Db("PUT", record, R"({"lastDeviceID":"B","gold":3})").status, 200);

    // Signing out on one host ends the session's streams on the others, and the token everywhere.
    RawClient watch(Port(2));
    ASSERT_EQ(watch.OpenStream("/db/" + record + ".json", device.token), 200);
    ASSERT_EQ(device.Ask("POST", "/auth/sign-out").status, 200);
    EXPECT_TRUE(watch.IsClosedByHost());
    EXPECT_EQ(elsewhere.Db("GET", record).status, 401);
}

// Players write all the while; each round a host is killed, or the database restarted under them.
TEST(ManyHostProcessesTest, LoseNoAcknowledgedWriteThroughKillsAndRestartsOfTheDatabase) {
    if (!TestStore::ServerUrl()) GTEST_SKIP() << TestStore(StoreKind::postgresql).Missing().value();
    constexpr int kPlayers = 6;
    constexpr int kRounds = 4;
    PostgresServer database;
    std::optional<HostProcess> hosts[2];
    for (auto& host : hosts) host.emplace(std::vector<std::string>{"--store", database.Url()});
    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i) {
        const RawAnswer session = RawClient(hosts[i % 2]->Port()).Ask("POST", "/auth/guest");
        ASSERT_EQ(session.status, 200);
        players.push_back({0, session.Member("id"), session.Member("token")});
    }
    const auto slot = [&](int i) { return fmt::format("/db/Users/{}/count.json", players[i].id); };
    std::array<std::atomic<int>, kPlayers> acknowledged{};

    for (int round = 0; round < kRounds; ++round) {
        std::atomic<bool> stop = false;
        std::vector<std::jthread> writers;
        for (int i = 0; i < kPlayers; ++i)
            writers.emplace_back([&, i, client = RawClient(hosts[i % 2]->Port())]() mutable {
                while (!stop) {
                    const int status =
                        client.Ask("PUT", slot(i), players[i].token, std::to_string(acknowledged[i] + 1)).status;
                    if (status == 200)
                        ++acknowledged[i];
                    else if (status == 503)
                        std::this_thread::sleep_for(10ms);  // and the player tries again
                    else
                        return;
                }
            });
        std::this_thread::sleep_for(200ms);
        const bool restarts = round % 2 == 1;
        std::array<int, kPlayers> before{};
        for (int i = 0; i < kPlayers; ++i) before[i] = acknowledged[i];
        if (restarts)
            database.Restart();
        else
            hosts[round / 2 % 2].reset();
        std::this_thread::sleep_for(restarts ? 1s : 100ms);
        stop = true;
        writers.clear();
        // After a restart, every player has carried on by itself.
        if (restarts)
            for (int i = 0; i < kPlayers; ++i) EXPECT_GT(acknowledged[i], before[i]) << "player " << i;

        for (auto& host : hosts)
            if (!host) host.emplace(std::vector<std::string>{"--store", database.Url()});
        for (int i = 0; i < kPlayers; ++i)
            ASSERT_GE(std::stoi(RawClient(hosts[0]->Port()).Ask("GET", slot(i), players[i].token).body),
                      acknowledged[i]);
    }
}

}  // namespace
}  // namespace wk
