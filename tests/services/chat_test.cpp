/*
 * Connects two devices to the chat of one host and compares the phone's reports, in order, with
 * the expected lines. Each event of the client adds a line to the shared list, and nothing arrives
 * until the test runs the clock and polls.
 */
#include "services/services_test.hpp"

namespace wk {
namespace {

class ChatTest : public ServicesTest {
protected:
    ChatTest() {
        chat.OnConnected.Add(&owner, [this] { heard.push_back("connected"); });
        chat.OnDisconnected.Add(&owner, [this] { heard.push_back("disconnected"); });
        chat.OnSubscribed.Add(&owner, [this](const auto& rooms, const auto& results) {
            for (std::size_t i = 0; i < rooms.size(); ++i) heard.push_back((results[i] ? "in " : "not in ") + rooms[i]);
        });
        chat.OnMessages.Add(&owner, [this](const std::string&, const std::vector<ChatLine>& lines) {
            for (const ChatLine& line : lines)
                heard.push_back(line.sender.substr(line.sender.find('-') + 1) + ": " + line.text);
        });
    }

    // The host lets a sender go only by the name in its record.
    std::string Sender(Services& device, const std::string& name) {
        const std::string id = SignInGuest(device);
        EXPECT_TRUE(host.Put("Users/" + id + "/userName", '"' + name + '"'));
        return id + '-' + name;
    }

    ChatClient& chat = phone->chat;
    std::string ann = Sender(*phone, "Ann & co");
    std::string bob = Sender(tablet, "Bob");
};

TEST_F(ChatTest, HistoryFollowsTheSubscriptionAndOwnMessagesComeBack) {
    tablet.chat.Connect(bob, "EU");
    Run();
    for (int i = 0; i < 55; ++i) tablet.chat.Publish("World", std::to_string(i));
    Run(10s);

    chat.Connect(ann, "EU");
    Run();
    chat.Subscribe({"World", ""});
    chat.Publish("World", "t:1|a\n\ndata: Привет");
    Run();
    std::vector<std::string> expected = {"connected", "in World", "not in "};
    // Of the 55 earlier messages the host replays the last 50, numbers 5 to 54, before the phone's
    // own message.
    for (int i = 5; i < 55; ++i) expected.push_back(fmt::format("Bob: {}", i));
    expected.push_back("Ann & co: t:1|a\n\ndata: Привет");
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(chat.HasRoom("World") && !chat.HasRoom(""));
}

TEST_F(ChatTest, OtherRegionsAndLeftRoomsAreNotHeard) {
    chat.Connect(ann, "EU");
    tablet.chat.Connect(bob, "US");
    Run();
    chat.Subscribe({"World", "Left"});
    chat.Unsubscribe({"Left"});
    Run();
    // Drops the reports of connecting and subscribing, so that only messages could fill the list.
    heard.clear();
    tablet.chat.Publish("World", "far away");
    chat.Publish("Left", "gone");
    Run();
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(ChatTest, EveryEndIsReportedOnceFromThePoll) {
    // Bob's id belongs to the guest on the tablet, so the host refuses it from the phone, which
    // hears an end without a start.
    chat.Connect(bob, "EU");
    Run();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("disconnected"));

    chat.Connect(ann, "EU");
    Run(2s);
    chat.Disconnect();
    // Disconnect reports nothing by itself; its event waits for the next poll.
    EXPECT_THAT(heard, ElementsAre("connected"));
    Run();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("connected", "disconnected"));

    chat.Connect(ann, "EU");
    Run();
    host.Fail(1);
    chat.Subscribe({"World"});
    Run();
    EXPECT_THAT(heard, ElementsAre("connected", "disconnected"));
}

TEST_F(ChatTest, ReconnectingAtOnceIsPacedUntilTheHostIsBack) {
    // Runs after the fixture's own handler, so each end is noted before the new attempt starts.
    chat.OnDisconnected.Add(&owner, [this] { chat.Connect(ann, "EU"); });
    chat.Connect(ann, "EU");
    Run();
    host.SetHostUp(false);
    Run(10s);
    // Ten seconds without a host allow 5 to 10 failed attempts, about one every one to two
    // seconds, although the handler reconnects at once.
    EXPECT_THAT(std::ranges::count(heard, "disconnected"), testing::AllOf(testing::Ge(5), testing::Le(10)));
    host.SetHostUp(true);
    Run(2s);
    EXPECT_EQ(heard.back(), "connected");
}

}  // namespace
}  // namespace wk
