/*
 * Runs each rule of a single host against both kinds of store, over real connections. ServerTest
 * starts a server inside the test process, signs up two guests on it and sends them through Ask,
 * while Operate changes the same store from the side with the operator's command. HostProcessTest
 * runs the host as a process of its own, because its tests kill it and start another on the same
 * store. In both, the store has to outlive whatever serves it, and accounts can be made once a
 * host is listening.
 */
#include "host/server.hpp"

#include <fmt/format.h>
#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "host/message.hpp"
#include "host/store.hpp"
#include "host_probe/host_process.hpp"
#include "host_probe/raw_client.hpp"
#include "host_probe/test_store.hpp"

namespace wk {
namespace {

using namespace std::chrono_literals;

// Signs up a fresh guest as it is built, so each one made counts against the host's guest limits;
// a test that needs many has to raise them first.
struct Account {
    explicit Account(std::uint16_t port) {
        const RawAnswer session = RawClient(port).Ask("POST", "/auth/guest");
        id = session.Member("id");
        token = session.Member("token");
    }

    std::string id, token;
};

class ServerTest : public testing::TestWithParam<StoreKind> {
protected:
    // Order matters here: the store must be usable before the server starts, the port known before
    // the accounts sign up, and the owner signed up before its record can be named. A skip or a
    // failed assertion leaves the members unset, and the test body then does not run.
    void SetUp() override {
        if (const auto missing = store.Missing()) GTEST_SKIP() << *missing;
        server = host::Server::Start(store.With({.cheapHashing = true}));
        ASSERT_TRUE(server);
        port = server->Port();
        owner.emplace(port);
        other.emplace(port);
        record = "Users/" + owner->id;
    }

    // The path goes into the request as it stands, so callers percent-encode it themselves:
    // "User%20names/Ann" becomes "/db/User%20names/Ann.json". An empty token stands for a caller
    // who has not signed in.
    RawAnswer Ask(std::string_view method, const std::string& path, std::string_view token,
                  std::string_view body = {}) {
        return RawClient(port).Ask(method, "/db/" + path + ".json", token, body);
    }
    // The store's own arguments follow the command's words, so that the command works on the very
    // store the running server uses. The result is empty when the command fails, as it does for
    // malformed JSON.
    std::optional<std::string> Operate(std::vector<std::string> words) {
        for (const std::string& argument : store.Arguments()) words.push_back(argument);
        return RunHostCommand(std::move(words));
    }
    // The assertion returns from this helper alone: the test is marked failed, but its next line
    // still runs.
    void OperatorPut(const std::string& path, const std::string& json) { ASSERT_TRUE(Operate({"put", path, json})); }

    // Declared before the server, hence destroyed after it.
    TestStore store{GetParam()};
    std::unique_ptr<host::Server> server;
    std::uint16_t port = 0;
    std::optional<Account> owner, other;
    // The owner's record as Ask takes it, without "/db/" or ".json".
    std::string record;
};

INSTANTIATE_TEST_SUITE_P(Stores, ServerTest, testing::Values(StoreKind::sqlite, StoreKind::postgresql),
                         [](const auto& kind) { return KindName(kind.param); });

// The table is run from top to bottom against one store, and an accepted write stays in force for
// the rows below it. Rows therefore can't be reordered freely: another player's claim to the name
// Ann is refused while the owner holds it, and the same claim succeeds once the owner's DELETE has
// freed it.
TEST_P(ServerTest, WhoMayDoWhat) {
    const Account developer(port);
    // Developers are appointed by the operator's command; the table's last fixed row checks that
    // no caller can do it by request.
    OperatorPut("Developers/" + developer.id, "true");
    const std::string ownerId = '"' + owner->id + '"';

    struct Right {
        std::string method, path, body;
        // Searched as plain text for the caller's name, which works because none of the four names
        // is contained in another. Empty means refused to everyone.
        std::string allowed;  // of "nobody", "player", "developer" and "owner"
    };
    const std::string signedIn = "player developer owner";
    std::vector<Right> rights = {
        {"GET", "Maintain", "", "nobody " + signedIn},
        {"GET", "Version/ver%20android", "", "nobody " + signedIn},
        {"GET", "Module/Armies", "", signedIn},
        {"GET", "Events", "", signedIn},
        {"GET", "GiftCodes", "", signedIn},
        {"GET", "Recent%20users", "", signedIn},
        {"GET", "User%20names/Ann", "", signedIn},
        {"PUT", "Recent%20users/299/id", ownerId, "owner"},
        {"PUT", "Recent%20users/300/id", ownerId, ""},
        {"PUT", "Recent%20users/7", R"({"id":)" + ownerId + "}", ""},
        {"DELETE", "Recent%20users/299/id", "", ""},
        {"PUT", "User%20names/Ann", ownerId, "owner"},
        {"PUT", "User%20names/Ann", ownerId, "owner"},
        {"PUT", "User%20names/Ann", '"' + other->id + '"', ""},
        {"PUT", "User%20names/Ann/x", ownerId, ""},
        {"DELETE", "User%20names/Ann", "", "owner"},
        {"PUT", "User%20names/Ann", '"' + other->id + '"', "player"},
        {"PUT", "Developers/" + owner->id, "true", ""},
    };
    // Whole collections can't be read even by a developer; a caller has to name one entry.
    for (const char* path : {"", "Users", "Dev%20users", "User%20names", "Developers", "Other"})
        rights.push_back({"GET", path, "", ""});
    for (const char* path : {"Maintain/isActive", "Version", "Module", "Events", "GiftCodes", "Users", "User%20names"})
        rights.insert(rights.end(), {{"PUT", path, "true", ""}, {"DELETE", path, "", ""}});
    // Both record trees follow the same rules. The whole record is written first, then its parts,
    // and the empty part, which is the record itself, comes last, so that its deletion doesn't
    // take the parts away before their rows have run.
    for (const std::string& at : {record, "Dev%20users/" + owner->id}) {
        rights.push_back({"PUT", at, R"({"userName":"Ann"})", "owner"});
        for (const char* part : {"/userName", "/userAssetData/avaId", "/userAssetData/level", "/userAssetData/vip",
                                 "/recordsData/recordRanks", "/goldMineData/listGoldFactory/0/tier",
                                 "/buildingData/upgradeNumber", "/resourcesData"})
            rights.insert(rights.end(), {{"GET", at + part, "", signedIn}, {"PUT", at + part, "1", "owner"}});
        // The private parts: a developer may read them but not delete them, and another player may
        // do neither.
        for (const char* part : {"/lastDeviceID", "/userAssetData", "/userAssetData/listCurrency", "/chatData", ""})
            rights.insert(rights.end(),
                          {{"GET", at + part, "", "developer owner"}, {"DELETE", at + part, "", "owner"}});
    }

    const std::pair<std::string, std::string> callers[] = {
        {"nobody", ""}, {"player", other->token}, {"developer", developer.token}, {"owner", owner->token}};
    for (const Right& right : rights) {
        for (const auto& [who, token] : callers) {
            SCOPED_TRACE(who + " " + right.method + " " + right.path);
            // A refused caller gets 401 without a token and 403 with one. For DELETE on
            // User%20names/Ann that makes 401 for nobody, 403 for player and developer, 200 for
            // owner.
            const int expected = right.allowed.find(who) != std::string::npos ? 200 : token.empty() ? 401 : 403;
            EXPECT_EQ(Ask(right.method, right.path, token, right.body).status, expected);
            // A watch would deliver the same data as a read, so opening one must be answered with
            // the same status.
            if (right.method == "GET")
                EXPECT_EQ(RawClient(port).OpenStream("/db/" + right.path + ".json", token), expected);
        }
    }
}

// The first save makes A the holder. A whole record that names B, or no device, is then refused,
// while lastDeviceID written by itself moves the account to B and shuts A out. Each attempt
// carries its own gold, so the final gold of 1 shows that none of the refused ones left a trace.
TEST_P(ServerTest, OnlyTheDeviceThatHoldsTheAccountReplacesItsRecord) {
    EXPECT_EQ(Ask("PUT", record, owner->token, R"({"lastDeviceID":"A","gold":1})").status, 200);
    EXPECT_EQ(Ask("PUT", record, owner->token, R"({"lastDeviceID":"B","gold":2})").status, 403);
    EXPECT_EQ(Ask("PUT", record, owner->token, R"({"gold":3})").status, 403);
    EXPECT_EQ(Ask("PUT", record + "/lastDeviceID", owner->token, R"("B")").status, 200);
    EXPECT_EQ(Ask("PUT", record, owner->token, R"({"lastDeviceID":"A","gold":4})").status, 403);
    EXPECT_EQ(Ask("GET", record, owner->token).body, R"({"gold":1,"lastDeviceID":"B"})");
}

TEST_P(ServerTest, BadInputIsRefusedAndNothingIsStored) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The length passed with "1\0x" keeps the zero byte and what follows it; without it the string
    // would end at "1", which is valid JSON. The last body nests 100,000 arrays, to be refused
    // rather than exhaust the parser's stack.
    const std::string badBodies[] = {"", "{", R"({"a":1}x)", "\"\xff\"", "1e999", std::string("1\0x", 3), deep};
    for (const std::string& body : badBodies)
        EXPECT_EQ(Ask("PUT", record, owner->token, body).status, 400) << body.substr(0, 10);
    for (const std::string tail : {"/../x", "/%2E%2E/x", "//x", "/", "/a%2Fb", "/%", "/%0g", "/%00", "/%FF"})
        EXPECT_EQ(Ask("PUT", record + tail, owner->token, "1").status, 400) << tail;
    // The two quotes take the body past the limit by two bytes.
    EXPECT_EQ(Ask("PUT", record, owner->token, '"' + std::string(host::kMaxBodyBytes, 'x') + '"').status, 413);
    EXPECT_EQ(Ask("PUT", record, owner->token + "x", "1").status, 401);
    EXPECT_EQ(Ask("PATCH", record, owner->token, "1").status, 405);
    RawClient babbler(port);
    babbler.Send("\x16\x03\x01 not HTTP\r\n\r\n");
    EXPECT_TRUE(babbler.IsClosedByHost());

    // Still null, so not one of the refused writes above was stored, not even in part.
    EXPECT_EQ(Ask("GET", record, owner->token).body, "null");

    // Nor can a record be grown past the limit piece by piece.
    const std::string half = '"' + std::string(host::kMaxBodyBytes / 2, 'x') + '"';
    // Each half is within the limit for a body, but the two together exceed it, so the second is
    // refused for the size the record would reach.
    EXPECT_EQ(Ask("PUT", record + "/a", owner->token, half).status, 200);
    EXPECT_EQ(Ask("PUT", record + "/b", owner->token, half).status, 413);
}

// Writes that reach the host together are committed together: a refusal among them undoes only its own.
TEST_P(ServerTest, WritesThatArriveTogetherAreEachAnsweredForThemselves) {
    constexpr int kPlayers = 12;
    constexpr int kRounds = 10;
    // The old server is ended before the new one opens the same store; assigning directly would
    // have both running for a moment. The new one allows enough guests a minute for the twelve
    // players, and its port has to be read again.
    server.reset();
    server = host::Server::Start(store.With({.cheapHashing = true, .limits = {.guestsPerMinute = 100}}));
    ASSERT_TRUE(server);
    port = server->Port();
    std::vector<Account> players;
    for (int i = 0; i < kPlayers; ++i) players.emplace_back(port);
    // Counts unexpected answers from all threads, each comparison adding 0 or 1.
    std::atomic<int> wrong = 0;
    {
        // The threads join at the end of this block, so the count and the records are read after
        // the last write.
        std::vector<std::jthread> threads;
        for (int i = 0; i < kPlayers; ++i)
            threads.emplace_back([&, i] {
                const Account& me = players[i];
                // The players form a ring, player 11 trespassing on player 0, so every record is
                // written by its owner while a neighbour tries to spoil it.
                const Account& next = players[(i + 1) % kPlayers];
                for (int round = 0; round < kRounds; ++round) {
                    const std::string mine = fmt::format(R"({{"lastDeviceID":"A","gold":{}}})", round);
                    wrong += Ask("PUT", "Users/" + me.id, me.token, mine).status != 200;
                    wrong += Ask("PUT", "Users/" + next.id + "/gold", me.token, "-1").status != 403;
                    wrong += Ask("PUT", "Users/" + me.id + "/gems", me.token, "{").status != 400;
                    // Nobody else may change this record, so the read must return this round's own
                    // gold. A neighbour's write that slipped through would show as -1.
                    wrong += Ask("GET", "Users/" + me.id + "/gold", me.token).body != std::to_string(round);
                }
            });
    }
    EXPECT_EQ(wrong, 0);
    // Ten rounds count from 0, so 9 gold remains; "gems" must be absent, since its body was
    // malformed each time.
    for (const Account& player : players)
        EXPECT_EQ(Ask("GET", "Users/" + player.id, player.token).body,
                  fmt::format(R"({{"gold":{},"lastDeviceID":"A"}})", kRounds - 1));
}

TEST_P(ServerTest, AClientThatStallsIsDroppedAndHoldsNobodyUp) {
    // A second server with a short patience, so the stalled request is given up within the test's
    // time while the fixture's server keeps its usual setting.
    const auto impatient = host::Server::Start({}, {.patience = 1s});
    RawClient writer(impatient->Port());
    // Promises ten bytes of body and sends one, leaving the host waiting for the other nine.
    writer.Send("POST /auth/guest HTTP/1.1\r\nContent-Length: 10\r\n\r\n{");
    EXPECT_EQ(RawClient(impatient->Port()).Ask("GET", "/current-time-server.php").status, 200);
    EXPECT_TRUE(writer.IsClosedByHost());

    // This watch is opened and then not read while 26 values of 900,000 bytes, some 23 MB, are
    // written to what it watches. The writes must still succeed, and the host must drop the reader
    // instead of keeping everything for it.
    RawClient reader(port);
    ASSERT_EQ(reader.OpenStream("/db/" + record + ".json", owner->token), 200);
    for (char c = 'a'; c <= 'z'; ++c)
        ASSERT_EQ(Ask("PUT", record, owner->token, '"' + std::string(900'000, c) + '"').status, 200);
    EXPECT_TRUE(reader.IsClosedByHost());
}

TEST_P(ServerTest, TheOperatorsCommandReachesRunningWatches) {
    RawClient watch(port);
    ASSERT_EQ(watch.OpenStream("/db/Maintain/isActive.json"), 200);
    // Taken before the operator writes, so that the next event is the change and not the opening
    // value.
    EXPECT_EQ(watch.NextEvent().Member("data"), "False");
    OperatorPut("Maintain", R"({"isActive":true})");
    EXPECT_EQ(watch.NextEvent().Member("data"), "True");
    EXPECT_EQ(Operate({"get", "Maintain"}), R"({"isActive":true})");
    EXPECT_FALSE(Operate({"put", "Maintain", "{"}));
}

TEST_P(ServerTest, AChatConnectionServesOnlyItsOwnSession) {
    ASSERT_EQ(Ask("PUT", record + "/userName", owner->token, R"("Ann")").status, 200);
    // The sender has to begin with the caller's own id, and the id must match up to the dash:
    // another's id is refused, and so is one's own with an "x" added.
    EXPECT_EQ(RawClient(port).OpenStream("/chat/connect?sender=" + owner->id + "-Ann", other->token), 403);
    EXPECT_EQ(RawClient(port).OpenStream("/chat/connect?sender=" + other->id + "x-Ann", other->token), 403);
    RawClient chat(port);
    ASSERT_EQ(chat.OpenStream("/chat/connect?sender=" + owner->id + "-Ann", owner->token), 200);
    const std::string connection = chat.NextEvent().Member("connection");
    // Publishes on the owner's connection whichever account calls, so a right connection number
    // with another session's token can be tried.
    const auto publish = [&](const std::optional<Account>& account, const std::string& text) {
        const std::string body = fmt::format(R"({{"connection":{},"room":"R","text":"{}"}})", connection, text);
        return RawClient(port).Ask("POST", "/chat/publish", account->token, body).status;
    };
    EXPECT_EQ(publish(other, "forged"), 403);
    EXPECT_EQ(publish(owner, std::string(3000, 'x')), 413);
    EXPECT_EQ(publish(owner, "hello"), 200);

    // Signing out ends the open stream as well as the token, hence 401 afterwards and not the 403
    // of a foreign session.
    EXPECT_EQ(RawClient(port).Ask("POST", "/auth/sign-out", owner->token).status, 200);
    EXPECT_TRUE(chat.IsClosedByHost());
    EXPECT_EQ(publish(owner, "hello"), 401);
}

TEST_P(ServerTest, TheStoreHoldsNoSecretInTheClear) {
    const char* identity = R"({"provider":"p","name":"ann","passphrase":"open sesame"})";
    ASSERT_EQ(RawClient(port).Ask("POST", "/auth/link", owner->token, identity).status, 200);
    // The server is ended first, so that the store is read with nobody writing to it.
    server.reset();
    std::string stored;
    if (store.Kind() == StoreKind::sqlite) {
        stored = ReadFile(store.Folder() / "host.sqlite").value();
    } else {
        const auto database = host::OpenStore({}, store.Url());
        for (const char* table : {"accounts", "sessions", "identities", "documents"})
            for (const auto& row : database->Run(fmt::format("SELECT * FROM {}", table)))
                for (const std::string& cell : row) stored += cell + ' ';
    }
    // The id and the "$argon2" mark must be found, which proves that real rows were read; on an
    // empty text the two checks for absence would pass for nothing.
    EXPECT_THAT(stored, testing::AllOf(testing::HasSubstr(owner->id), testing::HasSubstr("$argon2"),
                                       testing::Not(testing::HasSubstr(owner->token)),
                                       testing::Not(testing::HasSubstr("sesame"))));
}

// Holds nothing: each test makes its own store, then its host, so that it can replace the host
// while the store stays.
class HostProcessTest : public testing::TestWithParam<StoreKind> {};

INSTANTIATE_TEST_SUITE_P(Stores, HostProcessTest, testing::Values(StoreKind::sqlite, StoreKind::postgresql),
                         [](const auto& kind) { return KindName(kind.param); });

// Each writer counts upwards in a slot of its own and raises its count after a 200. A kill can
// fall between the commit and the answer, so with 7 acknowledged the slot may hold 7 or 8, but
// never 6.
TEST_P(HostProcessTest, LosesNoAcknowledgedWriteWhenKilled) {
    constexpr int kKills = 20;
    constexpr int kWriters = 3;
    const TestStore store(GetParam());
    if (const auto missing = store.Missing()) GTEST_SKIP() << *missing;
    std::optional<HostProcess> host(store.Arguments());
    const Account account(host->Port());
    const auto slot = [&](int writer) { return fmt::format("/db/Users/{}/w{}.json", account.id, writer); };
    std::array<std::atomic<int>, kWriters> acknowledged{};

    for (int kill = 0; kill < kKills; ++kill) {
        std::vector<std::jthread> writers;
        for (int i = 0; i < kWriters; ++i) {
            const int before = acknowledged[i];
            // The client is made here on the test's thread, not in the writer, so no writer
            // touches the host object while it is being reset.
            writers.emplace_back([&, i, client = RawClient(host->Port())]() mutable {
                while (client.Ask("PUT", slot(i), account.token, std::to_string(acknowledged[i] + 1)).status == 200)
                    ++acknowledged[i];
            });
            while (acknowledged[i] == before) std::this_thread::sleep_for(1ms);
        }
        // Moves the kill from 0 to 13.3 ms over the twenty rounds, to catch writes at different
        // stages.
        std::this_thread::sleep_for(kill * 700us);
        // The host must go before the writers are joined: they stop when a request fails, and with
        // the host alive the join would not return.
        host.reset();
        writers.clear();

        host.emplace(store.Arguments());
        for (int i = 0; i < kWriters; ++i)
            ASSERT_GE(std::stoi(RawClient(host->Port()).Ask("GET", slot(i), account.token).body), acknowledged[i]);
    }
}

// Chat reaches the disk a moment after the room, beside saves that wait for it: what a player joining sees, and
// what is left after the host is killed, is still each room's last 50 in the order sent.
TEST_P(HostProcessTest, ChatHistoryStaysWholeAndInOrderAcrossARestart) {
    constexpr int kMessages = 80;
    constexpr std::size_t kKept = 50;
    const TestStore store(GetParam());
    if (const auto missing = store.Missing()) GTEST_SKIP() << *missing;
    std::optional<HostProcess> host(store.Arguments());
    const Account account(host->Port());
    // The stream's first event carries the connection's number, which publishing and subscribing
    // need. The client must stay open for as long as the number is used.
    const auto connect = [&](RawClient& chat) {
        EXPECT_EQ(chat.OpenStream("/chat/connect?region=EU&sender=" + account.id + "-", account.token), 200);
        return std::stoll(chat.NextEvent().Member("connection"));
    };
    // Joins the room as a newcomer on a fresh connection. Events come in a fixed order, the
    // connection, the subscription, then the history in a single event, so each must be taken in
    // turn.
    const auto history = [&](const std::string& room) {
        RawClient chat(host->Port());
        const long long connection = connect(chat);
        const auto body = nlohmann::json{{"connection", connection}, {"rooms", {room}}};
        EXPECT_EQ(RawClient(host->Port()).Ask("POST", "/chat/subscribe", account.token, body.dump()).status, 200);
        chat.NextEvent();  // subscribed
        const auto event = nlohmann::json::parse(chat.NextEvent().body);
        std::vector<std::string> texts;
        for (const auto& message : event.at("messages")) texts.push_back(message.at("text"));
        return texts;
    };

    RawClient speaker(host->Port());
    const long long connection = connect(speaker);
    std::map<std::string, std::vector<std::string>> sent;
    int saved = 0;
    for (int i = 0; i < kMessages; ++i) {
        // Of 80 messages, 27 go to Rare and 53 to Busy, so one room stays under the limit of 50
        // and the other passes it.
        const std::string room = i % 3 == 0 ? "Rare" : "Busy";
        const std::string text = fmt::format("t:0|{}", i);
        const auto body = nlohmann::json{{"connection", connection}, {"room", room}, {"text", text}};
        ASSERT_EQ(RawClient(host->Port()).Ask("POST", "/chat/publish", account.token, body.dump()).status, 200);
        sent[room].push_back(text);
        // Every tenth message is followed by a save that must be acknowledged, which puts saves
        // among the chat still on its way to the disk. The last one is at 70.
        if (i % 10 != 0) continue;
        ASSERT_EQ(RawClient(host->Port())
                      .Ask("PUT", fmt::format("/db/Users/{}/w.json", account.id), account.token, std::to_string(i))
                      .status,
                  200);
        saved = i;
    }
    // Busy loses its three oldest, numbers 1, 2 and 4; Rare keeps all of its messages. If the
    // limit were counted over both rooms together, Rare would come back short.
    for (auto& [room, texts] : sent)
        if (texts.size() > kKept) texts.erase(texts.begin(), texts.end() - kKept);

    // First asks the host that took the messages, then kills it and asks a new one, which has
    // nothing but the store to answer from.
    for (const bool restarts : {false, true}) {
        if (restarts) {
            host.reset();
            host.emplace(store.Arguments());
        }
        for (const auto& [room, texts] : sent)
            EXPECT_EQ(history(room), texts) << room << (restarts ? ", restarted" : "");
    }
    EXPECT_EQ(RawClient(host->Port()).Ask("GET", fmt::format("/db/Users/{}/w.json", account.id), account.token).body,
              std::to_string(saved));
}

}  // namespace
}  // namespace wk
