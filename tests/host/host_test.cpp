#include "host/host.hpp"

#include <fmt/format.h>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/platform/files.hpp"
#include "host_probe/test_store.hpp"
#include "services/database/snapshot.hpp"

namespace wk::host {
namespace {

using namespace std::chrono;

Snapshot Read(Host& host, std::string_view path) { return Snapshot::Parse(host.OperatorGet(path).body).value(); }

TEST(HostTest, BothTimePagesFollowTheClock) {
    Host host({.clock = [] { return sys_days(2020y / December / 25) + 7h + 5min + 9s; }});
    for (const char* page : {"/current-time-server.php", "/current-time-server-dev.php"}) {
        std::string body;
        host.Handle({.target = page}, [&](const Response& response) { body = response.body; });
        EXPECT_EQ(body, "12-25-2020/7:05:09");
    }
}

TEST(HostTest, ANewStoreIsPlayable) {
    Host host({.clock = [] { return sys_days(2026y / December / 30); }});
    EXPECT_EQ(Read(host, "Maintain/isActive").Bool(), false);
    EXPECT_EQ(Read(host, "Version/ver android").Text(), BuiltInVersions().app);
    EXPECT_EQ(Read(host, "Version").ChildrenCount(), 3 + 11);
    EXPECT_EQ(Read(host, "Recent users").ChildrenCount(), 300);
    // The first ten of them have cities to visit, each further along than the one before.
    const auto neighbour = [&](int order) {
        return Read(host, "Users/" + Read(host, fmt::format("Recent users/{}/id", order)).Text().value());
    };
    EXPECT_EQ(neighbour(0).Child("userName").Text(), "Ostra");
    EXPECT_EQ(neighbour(0).Child("goldMineData/listGoldFactory").ChildrenCount(), 4);
    EXPECT_EQ(neighbour(9).Child("goldMineData/listGoldFactory").ChildrenCount(), 49);
    EXPECT_GT(neighbour(9).Child("userAssetData/level").Int(), neighbour(1).Child("userAssetData/level").Int());
    EXPECT_FALSE(neighbour(10).Exists());
    for (const char* event : {"Diamond events/Multiple all packs", "Potion events/Noel events",
                              "Potion events/Sale events", "Game events/XmasWheel"})
        EXPECT_EQ(Read(host, "Events").Child(event).Child("endTime/year").Int(), 2027) << event;
}

// Otherwise a burst of tries would all be checked before the first failure counted.
TEST(HostTest, ATryAtAnIdentityWaitsWhileTheLastOneFromThereIsChecked) {
    std::vector<std::function<void()>> checks;
    Host host({.cheapHashing = true}, [&](auto slow, auto then) { checks.emplace_back([=] { slow(), then(); }); });
    std::vector<int> statuses;
    const auto signIn = [&](std::string peer, std::string_view passphrase) {
        host.Handle({.method = "POST",
                     .target = "/auth/sign-in",
                     .body = fmt::format(R"({{"provider":"p","name":"ann","passphrase":"{}"}})", passphrase),
                     .peer = std::move(peer)},
                    [&](const Response& response) { statuses.push_back(static_cast<int>(response.status)); });
    };
    const auto check = [&] {
        for (const auto& run : std::exchange(checks, {})) run();
    };
    signIn("a", "rightful one");
    check();
    signIn("b", "a wrong one");
    signIn("b", "another wrong one");
    signIn("c", "rightful one");
    EXPECT_EQ(statuses, (std::vector{200, 429}));
    check();
    signIn("b", "another wrong one");
    check();
    EXPECT_EQ(statuses, (std::vector{200, 429, 401, 200, 401}));
}

TEST(HostTest, AConnectionStringThatCannotBeReadIsNotShown) {
    for (const char* url : {"postgresql://ann:hunter%zz@localhost/wallkeep", "postgresql://ann@localhost/hunter%00"}) {
        try {
            OpenStore({}, url);
            ADD_FAILURE() << url;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("hunter"))) << url;
        }
    }
}

TEST(HostTest, OnlyTheEmbeddedHostFollowsAnUpdate) {
    const TemporaryFolder data;
    Host({.dataFolder = data.Path(), .versions = {"1.0.0", {{"armies", "1"}}}})
        .OperatorPut("Maintain/url", R"("kept")");
    const Versions update{"1.1.0", {{"armies", "2"}}};

    Host standalone({.dataFolder = data.Path(), .versions = update});
    EXPECT_EQ(Read(standalone, "Version/ver android").Text(), "1.0.0");
    Host embedded({.dataFolder = data.Path(), .versions = update, .keepVersionsInStep = true});
    EXPECT_EQ(Read(embedded, "Version/ver android").Text(), "1.1.0");
    EXPECT_EQ(Read(embedded, "Version/armies").Text(), "2");
    EXPECT_EQ(Read(embedded, "Maintain/url").Text(), "kept");
}

TEST(HostTest, OnlyTheEmbeddedHostSetsADamagedStoreAsideAndBeginsAnew) {
    const TemporaryFolder data;
    const std::filesystem::path file = data.Path() / "host.sqlite";
    const auto damage = [&file](std::size_t from, char with) {
        Host({.dataFolder = file.parent_path()}).OperatorPut("Users/ada", R"({"level": 9})");
        std::string bytes = ReadFile(file).value();
        EXPECT_GT(bytes.size(), from);
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), with);
        EXPECT_TRUE(WriteFileAtomically(file, bytes));
        return bytes;
    };
    const Options embedded{.dataFolder = data.Path(), .replacesDamagedStore = true};

    const std::string first = damage(0, 'x');
    EXPECT_THROW(Host({.dataFolder = data.Path()}), std::exception);
    EXPECT_EQ(Host(embedded).OperatorGet("Users/ada").body, "null");

    // Only the pages after the first, which nothing reads at the start.
    const std::string second = damage(4096, 'y');
    testing::internal::CaptureStderr();
    Host host(embedded);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "host: host.sqlite is damaged (database disk image is malformed); it is kept as host.sqlite.bad, and a "
              "new one begun\n");
    EXPECT_EQ(Read(host, "Users/ada").Exists(), false);
    EXPECT_EQ(Read(host, "Maintain/isActive").Bool(), false);
    EXPECT_EQ(ReadFile(data.Path() / "host.sqlite.bad"), second);
    EXPECT_EQ(ReadFile(data.Path() / "host.sqlite.bad.1"), first);
}

class TreeTest : public testing::TestWithParam<StoreKind> {};

INSTANTIATE_TEST_SUITE_P(Stores, TreeTest, testing::Values(StoreKind::sqlite, StoreKind::postgresql),
                         [](const auto& kind) { return KindName(kind.param); });

TEST_P(TreeTest, WritesReshapeTheTree) {
    const TestStore store(GetParam());
    if (const auto missing = store.Missing()) GTEST_SKIP() << *missing;
    const std::array<const char*, 3> steps[] = {
        {"T/list", "[1,2]", R"({"list":[1,2]})"},
        {"T/list/2", "3", R"({"list":[1,2,3]})"},
        {"T/list/1", "null", R"({"list":[1,null,3]})"},
        {"T/list/2", "null", R"({"list":[1]})"},
        {"T/list/4000000000", "4", R"({"list":{"0":1,"4000000000":4}})"},
        {"T/list", "5", R"({"list":5})"},
        {"T/list/x", "null", R"({"list":5})"},
        {"T/list/x/y", "6", R"({"list":{"x":{"y":6}}})"},
        {"T/list/x/y", "null", "null"},
    };
    Host host(store.With({}));
    for (const auto& [path, json, after] : steps) {
        EXPECT_EQ(host.OperatorPut(path, json).status, Status::Ok);
        EXPECT_EQ(host.OperatorGet("T").body, after) << path << " = " << json;
    }

    host.OperatorPut("Users/old", "1");
    host.OperatorPut("Users", R"({"a":{"b":2}})");
    EXPECT_EQ(Read(host, "").Child("Users").Json(), R"({"a":{"b":2}})");
}

// A host that has not parsed a document lately reads a part of it straight from the text.
TEST_P(TreeTest, APartReadsAsInTheWholeDocument) {
    const TestStore store(GetParam());
    if (const auto missing = store.Missing()) GTEST_SKIP() << *missing;
    Host writer(store.With({}));
    ASSERT_EQ(writer
                  .OperatorPut("T", R"({"a":{"b":[1,{"c":true}],"b2":"x"},"list":[10,{"x":[1,2,{"y":[{}]}]},[]],)"
                                    R"("s":"text","n":1.5,"empty":{},"deep":{"k":{"z":[{"q":-3}]}},"0":"zero"})")
                  .status,
              Status::Ok);
    const char* parts[] = {"T/a",      "T/a/b",     "T/a/b/1/c", "T/a/b2",         "T/list/1", "T/list/1/x/2",
                           "T/list/2", "T/list/01", "T/list/3",  "T/list/x",       "T/s/0",    "T/n",
                           "T/empty",  "T/0",       "T/missing", "T/deep/k/z/0/q", "T/a/c/d",  "T/list/1/x/2/y"};
    for (const char* part : parts) {
        Host reader(store.With({}));
        EXPECT_EQ(reader.OperatorGet(part).body, writer.OperatorGet(part).body) << part;
    }
}

// Requests that reach the host together run as one batch, each reading what the earlier ones in it wrote: a takeover
// stops a save from the old device that comes right after it.
TEST_P(TreeTest, ABatchReadsWhatItsEarlierRequestsWrote) {
    const TestStore store(GetParam());
    if (const auto missing = store.Missing()) GTEST_SKIP() << *missing;
    std::vector<std::function<void()>> due;
    Host host(store.With({.cheapHashing = true}), {}, [&](std::function<void()> call) { due.push_back(call); });
    std::vector<std::string> answers;
    std::string token;
    const auto ask = [&](std::string method, std::string target, std::string body = {}) {
        host.Handle({.method = method, .target = target, .token = token, .body = body, .peer = "127.0.0.1"},
                    [&](const Response& response) {
                        answers.push_back(fmt::format("{} {}", static_cast<int>(response.status), response.body));
                    });
    };
    const auto run = [&] {
        for (auto& call : std::exchange(due, {})) call();
        return std::exchange(answers, {});
    };

    ask("POST", "/auth/guest");
    const Json guest = Json::parse(run().at(0).substr(4));
    token = guest["token"];
    const std::string record = "/db/Users/" + guest["id"].get<std::string>();
    ask("PUT", record + ".json", R"({"lastDeviceID":"A","gold":1})");
    EXPECT_THAT(run(), testing::ElementsAre("200 null"));

    ask("GET", record + ".json");
    ask("PUT", record + "/lastDeviceID.json", R"("B")");
    ask("PUT", record + ".json", R"({"lastDeviceID":"A","gold":2})");
    ask("GET", record + ".json");
    EXPECT_THAT(run(),
                testing::ElementsAre(R"(200 {"gold":1,"lastDeviceID":"A"})", "200 null",
                                     R"(403 {"error":"permission denied"})", R"(200 {"gold":1,"lastDeviceID":"B"})"));
}

TEST(HostTest, TheStoresLogIsCopiedBackWhileItServes) {
    const TemporaryFolder data;
    Host host({.dataFolder = data.Path()});
    const std::string record = '"' + std::string(1'000'000, 'x') + '"';
    for (int i = 0; i < 30; ++i) ASSERT_EQ(host.OperatorPut("Users/" + std::to_string(i), record).status, Status::Ok);

    constexpr std::uintmax_t kMaxLogBytes = 8 << 20;
    const std::filesystem::path log = data.Path() / "host.sqlite-wal";
    for (int tries = 0; tries < 100 && std::filesystem::file_size(log) > kMaxLogBytes; ++tries) {
        std::this_thread::sleep_for(50ms);
        host.OperatorPut("Maintain/url", '"' + std::to_string(tries) + '"');
    }
    EXPECT_LE(std::filesystem::file_size(log), kMaxLogBytes);
    EXPECT_EQ(Read(host, "Users/29").Text()->size(), 1'000'000u);
}

}  // namespace
}  // namespace wk::host
