// The clients as the game runs them: awaited by a task, through libcurl, against a host on a socket.
#include <thread>

#include "engine/engine_test.hpp"
#include "engine/platform/files.hpp"
#include "host/server.hpp"
#include "services/services.hpp"

namespace wk {
namespace {

// Carries the task, since a coroutine of the engine runs on a component and goes on with the
// engine's frames.
class Player : public Component {
public:
    Task SaveAndReadBack() {
        Services& services = Services::Get();
        co_await services.signIn.SignInWithCredential({"social", "Ann", "open sesame"});
        const std::string path = "Users/" + services.signIn.UserId() + "/имя игрока";
        // The write is not awaited. Calls keep their order, so the read queued after it already
        // finds the new name.
        services.database.SetText(path, "Ann");
        const auto read = co_await services.database.Get(path);
        // An error text takes the place of the name, so a failed read ends the wait too and shows
        // up in the comparison.
        name = read ? read->Text() : std::string(read.ErrorText());
    }

    std::optional<std::string> name;
};

class NetworkTest : public EngineTest {
protected:
    // Waits in real time, since the answers come over a socket and no test clock can hurry them.
    // The limit of 10,000 frames with a pause of 2 milliseconds each ends a hopeless wait after
    // some 20 seconds or more.
    bool RunUntil(const std::function<bool()>& isDone) {
        for (int frame = 0; frame < 10'000 && !isDone(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            services.Poll();
            engine.Frame();
        }
        return isDone();
    }

    template <class T>
    Result<T> Finish(const Pending<T>& call) {
        RunUntil([&] { return call.IsReady(); });
        return call.Result();
    }

    TemporaryFolder data;
    // The order of these members matters: the services take the server's address and the transport
    // when they are built, and are destroyed before both.
    std::unique_ptr<host::Server> server = host::Server::Start({.dataFolder = data.Path()});
    std::unique_ptr<HttpTransport> transport = MakeCurlTransport();
    Services services{*transport, {.hostUrl = server->Url()}};
};

TEST_F(NetworkTest, ATaskAwaitsItsCalls) {
    Player& player = NewNode().Add<Player>();
    player.Start(player.SaveAndReadBack());
    RunUntil([&] { return player.name.has_value(); });
    EXPECT_EQ(player.name, "Ann");

    EXPECT_THAT(*Finish(services.http.Get(services.settings.timeUrl + "/current-time-server.php")),
                testing::MatchesRegex("[0-9-]+/[0-9:]+"));
    EXPECT_FALSE(Finish(services.http.Get(server->Url() + "/translate_a/single?q=hello")));
    EXPECT_FALSE(Finish(services.http.Get(services.settings.translationUrl + "/translate_a/single?q=hello")));
    // A path that climbs with two dots is refused as invalid, not passed on as a path to Version.
    EXPECT_EQ(Finish(services.database.Get("Users/../Version")).Error(), ServiceError::Invalid);
}

TEST_F(NetworkTest, SessionsAndWatchesSurviveAHostRestart) {
    ASSERT_TRUE(Finish(services.signIn.SignInAnonymously()));
    const std::string path = "Users/" + services.signIn.UserId() + "/lastDeviceID";
    Object owner;
    std::string seen;
    services.database.Watch(&owner, path,
                            [&](const Result<Snapshot>& report) { seen = report ? report->Json() : "down"; });
    // The sender is the id, a hyphen and an empty name, as this guest has set none.
    services.chat.Connect(services.signIn.UserId() + "-", "EU");
    ASSERT_TRUE(RunUntil([&] { return seen == "null" && services.chat.IsConnected(); }));

    // The port is read before the server goes away. Starting the next one on the same port and
    // folder keeps the clients' address valid and the session known.
    const std::uint16_t port = server->Port();
    server.reset();
    EXPECT_TRUE(RunUntil([&] { return seen == "down" && !services.chat.IsConnected(); }));
    EXPECT_EQ(Finish(services.database.Get(path)).Error(), ServiceError::Unreachable);

    server = host::Server::Start({.dataFolder = data.Path()}, {.port = port});
    // The write succeeds without a new sign-in, and the watch placed before the restart reports
    // it.
    EXPECT_TRUE(Finish(services.database.SetText(path, "B")));
    EXPECT_TRUE(RunUntil([&] { return seen == R"("B")"; }));
}

}  // namespace
}  // namespace wk
