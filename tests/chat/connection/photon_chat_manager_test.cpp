/*
 * Tests the chat connection against the test host: what is sent, what is accepted, and what
 * survives an outage or a sign-out. SetUp listens for received messages and turns each back into
 * wire text, so the tests can compare plain strings. Messages go out through PhotonChatManager or,
 * when they must be malformed, straight through the chat service. Time has to run after each step,
 * since connecting, delivery and saving are not immediate.
 */
#include "chat/connection/photon_chat_manager.hpp"

#include <algorithm>

#include "chat/rooms/chat_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "foundation/app/internet_checker.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "services/services.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

class PhotonChatTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        RunSeconds(1);
        PhotonChatManager::OnGetMessages.Add(PhotonChatManager::Instance.Get(), [this](const auto&, const auto& all) {
            for (const auto& received : all) {
                heard.push_back(chat_wire::ComposeMess(received.message));
                senderName = received.sender.name;
            }
        });
    }

    std::vector<std::string> heard;
    std::string senderName;
};

TEST_F(PhotonChatTest, MessagesComeBackInTheWireFormat) {
    LocalDataManager::localUserName = "Ann-Marie";
    // The host lets a chat sender go only by the name in its record.
    ASSERT_TRUE(Host().Put(PullSourceManager::RecordPath() + "/userName", R"("Ann-Marie")"));
    PhotonChatManager::ConnectChat();
    RunSeconds(1);
    // Set before sending, because the avatar id travels in each message, as the 2 after the tag
    // below.
    UserAssetManager::Instance->data.avaId = 2;
    PhotonChatManager::SendMessageToPublicChannel(ChatData::kWorldChannel, "at 9:30 | gate-2");
    PhotonChatManager::SendInforCollectHeroToPublicChannel(8);
    PhotonChatManager::SendInforUpgradeHeroToPublicChannel(3, 5);
    PhotonChatManager::SendInforBeautyToPublicChannel(42);
    PhotonChatManager::SendInforSSRTechToPublicChannel(CardTechType::decreaseFactoryTime, 1.5f, 300);
    PhotonChatManager::SendInforSlotMachineToPublicChannel(6);
    RunSeconds(1);
    // The first text contains a colon, a bar and a dash, which are separators in the format, and
    // still arrives whole.
    EXPECT_THAT(heard, ElementsAre("t:2|at 9:30 | gate-2", "collectHero:2|8", "upgradeHero:2|3-5", "beauty:2|42",
                                   "SSRtech:2|2-1.5-300", "slot machine:2|6"));
    EXPECT_EQ(senderName, "Ann-Marie");
}

TEST_F(PhotonChatTest, WhatCannotBeShownIsDroppedAndTheRestGoesOn) {
    for (const char* text :
         {"hello", "t|0:x", "t:x|hi", "st:0|1", "st:0|99-0", "collectHero:0|9", "beauty:0|-1", "upgradeHero:0|1-99",
          "SSRtech:0|9-2-60", "SSRtech:0|1-nan-60", "slot machine:0|7", "t:77|odd avatar", "admin gift:1|odd tag"})
        Services::Get().chat.Publish(ChatData::kWorldChannel, text);
    RunSeconds(2);
    // Two of the texts survive: avatar 77 does not exist and falls back to 0, and a text with an
    // unknown tag is shown as an ordinary one. Numbers out of range, nan and broken headers are
    // dropped without stopping what follows.
    EXPECT_THAT(heard, ElementsAre("t:0|odd avatar", "t:1|odd tag"));
}

TEST_F(PhotonChatTest, AfterAnOutageRoomsAndPushesResume) {
    // The repeated name must give one room, and the room removed next must not return with the
    // reconnection.
    PhotonChatManager::SubChannel({"Campfire", "Campfire", "Canada"});
    PhotonChatManager::RemoveChannel("Canada");
    const auto attempts = [this] {
        return std::ranges::count_if(Host().Log(),
                                     [](const auto& line) { return line.find("/chat/connect") != line.npos; });
    };
    // The log already holds the connection made at boot, so only the difference counts.
    const auto before = attempts();
    Play("host down\nwait 20");
    EXPECT_FALSE(InternetChecker::isAvailableNw);
    // Retries come at most about once a second: 20 seconds allow 20 attempts, and one more for the
    // edge.
    EXPECT_LE(attempts() - before, 21);

    UserAssetManager::Instance->data.avaId = 3;
    Play("host up\nwait 18");
    // The avatar was changed while the host was down, so its arrival shows that saving works again
    // too.
    EXPECT_EQ(Host().Get(PullSourceManager::RecordPath() + "/userAssetData/avaId"), "3");
    EXPECT_THAT(ChatDataManager::Instance->data.listSubChatRoom, ElementsAre("World Channel", "Campfire"));
    EXPECT_TRUE(Services::Get().chat.HasRoom("Campfire"));
}

TEST_F(PhotonChatTest, SigningOutLeavesTheChoicesUncovered) {
    FirebaseManager::Instance->LogOut();
    // The chat is closed on purpose here, so the reconnecting notice must not lie over the login
    // buttons.
    Play("until guestLoginBtn\nwait 3\nnot-see \"Reconnecting...\"");
    EXPECT_FALSE(Services::Get().chat.IsConnected());

    Play("tap guestLoginBtn\nuntil settingBtn\nwait 2");
    EXPECT_TRUE(InternetChecker::isAvailableNw);
}

}  // namespace
}  // namespace wk
