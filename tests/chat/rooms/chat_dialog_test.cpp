/*
 * Tests the chat dialog with other players simulated by the session: how messages are grouped,
 * marked unread, limited and rebuilt, and how sending and gifts behave. Peers speak into a room,
 * time runs until delivery, and the tests read the message views back through small helpers. Many
 * checks hold with the dialog closed, because its rooms collect messages from the start and
 * opening it only marks the shown room as read. Sending goes through the dialog's own input and
 * button, so the cooldown applies.
 */
#include "chat/rooms/chat_dialog.hpp"

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "chat/rooms/chat_data_manager.hpp"
#include "chat/rooms/claim_chat_gift.hpp"
#include "chat/views/message_object.hpp"
#include "engine/canvas/text.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/text_field.hpp"
#include "engine/widgets/toggle.hpp"
#include "foundation/app/internet_checker.hpp"
#include "pilot/peer.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

class ChatDialogTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        RunSeconds(2);
        // A fatal failure here skips the test body, which would otherwise look up rooms that need
        // a connection.
        ASSERT_TRUE(InternetChecker::isAvailableNw);
    }

    static ChatDialog& Chat() { return *Dialog::ChatDialogI; }
    // The room must already exist, so a test that joins one runs time before it asks for its box.
    static ChatBoxObj& Box(std::string_view room = ChatData::kWorldChannel) {
        return *Chat().FindRoom(room)->chatBoxObj;
    }
    pilot::Peer& Peer(const std::string& name) { return session->PeerNamed(name); }
    void Say(const std::string& name, std::string text) { Peer(name).Say(ChatData::kWorldChannel, std::move(text)); }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        // Reads the text as received, not as the view displays it.
        for (const MessageObject* view : Box().Views()) texts.push_back(view->Original());
        return texts;
    }
    static std::vector<int> ViewTypes() {
        std::vector<int> types;
        for (const MessageObject* view : Box().Views()) types.push_back(view->viewMessType);
        return types;
    }
    static std::vector<float> Gaps() {
        std::vector<float> gaps;
        // The height a view takes beyond its bubble: space for the name and the distance to the
        // message above.
        for (const MessageObject* view : Box().Views()) gaps.push_back(view->heigh - view->coverImage->Size().y);
        return gaps;
    }
    static int Note(std::string_view name) { return Chat().notiControl.Find(name)->CurrentValue(); }

    void Send(std::string text) {
        Chat().messageInput->SetValue(text);
        Chat().OnClickSendMessageBtn();
    }
};

TEST_F(ChatDialogTest, AnotherPlayersTextsArriveIntactInOrderAndShareOneNameAndOneAvatar) {
    Say("Bea", "hello");
    Say("Bea", "a:b|c");
    Say("Bea", "<b>not bold</b>");
    RunSeconds(3);
    EXPECT_THAT(Texts(), ElementsAre("hello", "a:b|c", "<b>not bold</b>"));
    // In a run by one sender the first message carries the name and the last the avatar, and those
    // between carry neither. A new message therefore also changes the view before it.
    EXPECT_THAT(ViewTypes(),
                ElementsAre(MessageObject::kNameOnly, MessageObject::kNeither, MessageObject::kAvatarOnly));
    // The first view needs 56 for the name at the top of the list, and the others need just the 12
    // between bubbles of one run.
    EXPECT_THAT(Gaps(), ElementsAre(56, 12, 12));
    const MessageObject& first = *Box().Views().front();
    EXPECT_EQ(first.senderName->GetText(), "Bea");
    EXPECT_EQ(first.senderId, Peer("Bea").Id());
    // Rich text is off for what players write, so the tags appear as typed.
    EXPECT_FALSE(Box().Views().back()->contentText->IsRich());

    // Read while the chat was closed: the room and the rooms button are marked until the room is looked at.
    EXPECT_EQ(Note(ChatDialog::RoomNote("World Channel")), 1);
    // Three unread messages still give 1, since a note marks a room and does not count its
    // messages.
    EXPECT_EQ(Note(ChatDialog::parentNote), 1);
    Dialog::Instance->OpenChatDialog();
    RunSeconds(1);
    EXPECT_EQ(Note(ChatDialog::parentNote), 0);
    EXPECT_TRUE(Box().viewport->IsActive());
}

TEST_F(ChatDialogTest, ARoomNamedLikeTheUnreadRootCountsAsAnyOther) {
    PhotonChatManager::SubChannel({"0"});
    RunSeconds(2);
    // Joining, leaving and joining again would expose a mix-up by name: if leaving removed the
    // root's note instead of the room's, the parent could no longer count the message below.
    Chat().RemoveChannel("0");
    PhotonChatManager::RemoveChannel("0");
    PhotonChatManager::SubChannel({"0"});
    RunSeconds(2);
    ASSERT_TRUE(Chat().CheckChannelName("0"));
    Peer("Bea").Say("0", "zero");
    RunSeconds(3);
    EXPECT_EQ(Note(ChatDialog::RoomNote("0")), 1);
    EXPECT_EQ(Note(ChatDialog::parentNote), 1);
}

TEST_F(ChatDialogTest, AnotherSenderStartsANewRunAndWhoeverComesBackLaterShowsTheNameAgain) {
    Say("Bea", "one");
    // Messages come from different peers, so each is delivered before the next is sent to fix
    // their order.
    RunSeconds(2);
    Say("Cyd", "two");
    RunSeconds(2);
    Say("Bea", "three");
    RunSeconds(2);
    // Each message is a run of its own, so it is both first and last and shows name and avatar.
    EXPECT_THAT(ViewTypes(), ElementsAre(MessageObject::kBoth, MessageObject::kBoth, MessageObject::kBoth));
    // A run that follows another needs 160, against 56 for the one at the top.
    EXPECT_THAT(Gaps(), ElementsAre(56, 160, 160));
}

TEST_F(ChatDialogTest, AReconnectionRebuildsTheRoomsFromTheHistoryOnce) {
    Say("Bea", "before");
    Say("Bea", "the outage");
    RunSeconds(3);
    Play("host down\nwait 5");
    // The rooms are removed as soon as the connection is lost, and the notice takes their place.
    EXPECT_FALSE(Chat().CheckChannelName(ChatData::kWorldChannel));
    EXPECT_TRUE(Chat().disconnectTextObj->IsActive());
    Play("host up\nwait 20");
    ASSERT_TRUE(Chat().CheckChannelName(ChatData::kWorldChannel));
    // The history fills new rooms, so each text must appear once and not be added to an older
    // copy.
    EXPECT_THAT(Texts(), ElementsAre("before", "the outage"));
    EXPECT_FALSE(Chat().disconnectTextObj->IsActive());
    // The marks from before went with the rooms, and the history that comes with a room marks nothing.
    EXPECT_EQ(Note(ChatDialog::parentNote), 0);
}

TEST_F(ChatDialogTest, OnlyARoomThatMayBeLeftAndIsNotShownOffersItsRemoveButton) {
    PhotonChatManager::SubChannel({"Trade"});
    RunSeconds(2);
    Dialog::Instance->OpenChatDialog();
    RunSeconds(1);
    const auto offersRemove = [](std::string_view room) {
        const KitButton& button = *Chat().FindRoom(room)->subChannelObj->removeChannelBtn;
        return button.node().IsActive() && button.IsInteractable();
    };
    // With Trade shown neither room offers the button. With World Channel shown Trade does, while
    // World Channel itself cannot be left in either case.
    for (const std::string shown : {"Trade", "World Channel"}) {
        Chat().SelectSubChannel(shown);
        EXPECT_FALSE(offersRemove(ChatData::kWorldChannel)) << shown;
        EXPECT_EQ(offersRemove("Trade"), shown != "Trade") << shown;
    }
}

TEST_F(ChatDialogTest, TheCooldownLastsOneSecondLessThanTheTableAndARepeatIsDroppedUnsent) {
    // The table says 5, so the countdown starts at 4.
    PullSourceManager::commonData.timePerMess = 5;
    Dialog::Instance->OpenChatDialog();
    RunSeconds(1);
    Send("first");
    // Sent during the cooldown of the first message, so it is refused and stays in the field.
    Send("second");
    RunSeconds(0.5);
    EXPECT_TRUE(Sees("\"Easy on the radio! You can send again in 4 s.\""));
    EXPECT_EQ(Chat().messageInput->Value(), "second");  // kept for when the radio is free
    // This makes 3.9 seconds since the first message, still inside the 4 seconds. The 0.2 after it
    // makes 4.1, and the same text goes through.
    RunSeconds(3.4);
    Send("second");
    EXPECT_EQ(Chat().messageInput->Value(), "second");
    RunSeconds(0.2);
    Send("second");
    EXPECT_EQ(Chat().messageInput->Value(), "");
    // Waits out the new cooldown, so that what stops the next text is the repeat and not the
    // countdown.
    RunSeconds(4.1);
    Send("second");  // the same again: cleared, not sent, and the countdown starts all the same
    EXPECT_EQ(Chat().messageInput->Value(), "");
    EXPECT_EQ(ChatDataManager::Instance->sendMessageCdTime, 4);
    // An empty text adds no message, as the list below shows.
    Send("");
    RunSeconds(2);
    EXPECT_THAT(Texts(), ElementsAre("first", "second"));
    const auto views = Box().Views();
    EXPECT_TRUE(std::ranges::all_of(views, &MessageObject::isUser));
    // The player's own messages show no name, so the first needs no extra space and the second
    // only the 12 within a run.
    EXPECT_THAT(Gaps(), ElementsAre(0, 12));
}

TEST_F(ChatDialogTest, TheFiftyFirstMessageTakesTheOldestsPlace) {
    for (int n = 1; n <= 51; ++n) Say("Bea", "message " + std::to_string(n));
    RunSeconds(6);
    const std::vector<std::string> texts = Texts();
    // The room keeps 50 messages, so the 51st pushes out "message 1" and the order of the rest
    // stays.
    ASSERT_EQ(texts.size(), 50u);
    EXPECT_EQ(texts.front(), "message 2");
    EXPECT_EQ(texts.back(), "message 51");
}

TEST_F(ChatDialogTest, ALongMixedScriptTextWrapsInsideItsBubbleAndIsCutAtTwoHundredCharacters) {
    std::string text;
    // Each round adds 22 characters, so 30 rounds make 660, far more than the limit, in letters of
    // one and of several bytes.
    for (int n = 0; n < 30; ++n) text += "Привет world Xin chào ";
    Say("Bea", text);
    RunSeconds(3);
    ASSERT_EQ(Texts().size(), 1u);
    const MessageObject& view = *Box().Views().front();
    EXPECT_EQ(view.Original(), chat_wire::Bounded(text, chat_wire::kMessageMax));
    const Text& shown = *view.contentText;
    EXPECT_LE(shown.node().Size().x, MessageObject::lengthMessMax);
    // The width alone could be met by cutting text off or breaking words, so both are ruled out as
    // well.
    EXPECT_FALSE(shown.Overflows());
    EXPECT_FALSE(shown.SplitsWord());
}

TEST_F(ChatDialogTest, AnnouncementsHandOutOneGiftNamingTheLastSender) {
    // Send passes the text in wire format, here an announcement with avatar 1 and prize 0, where
    // Say sends an ordinary message.
    Peer("Bea").Send(ChatData::kWorldChannel, "slot machine:1|0");
    RunSeconds(3);
    const MessageObject& line = *Box().Views().back();
    EXPECT_NE(line.contentText->GetText().find("×100"), std::string::npos);
    // The gift from the first announcement is still open. The second does not add another but
    // replaces the sender's name.
    Peer("Cyd").Send(ChatData::kWorldChannel, "slot machine:2|3");
    RunSeconds(3);
    EXPECT_TRUE(ChatDataManager::Instance->hasGift);
    EXPECT_EQ(ChatDataManager::Instance->giftSenderName, "Cyd");

    Dialog::Instance->OpenChatDialog();
    RunSeconds(1);
    ASSERT_TRUE(Chat().giftPanel->IsActive());
    // Measured while the offer is up, to compare with the area after the gift is taken.
    const Rect messages = Chat().chatArea->WorldRect();
    EXPECT_FALSE(messages.Overlaps(Chat().giftPanel->WorldRect()));  // no message shows around the offer
    Chat().OnClickGiftBtn();
    EXPECT_FALSE(ChatDataManager::Instance->hasGift);
    EXPECT_FALSE(Chat().giftPanel->IsActive());
    // The messages get back the space that the offer had used.
    EXPECT_GT(Chat().chatArea->WorldRect().Size().y, messages.Size().y);
    // The gift is gone once taken, so a second claim is refused.
    EXPECT_EQ(Check(ClaimChatGift{}).kind, Refusal::locked);
}

TEST_F(ChatDialogTest, TheGiftsOfferLeavesTheNewestMessageInSight) {
    Dialog::Instance->OpenChatDialog();
    // Enough lines to fill more than the visible area, so that the list can scroll.
    for (int n = 1; n <= 12; ++n) Say("Bea", "line " + std::to_string(n));
    RunSeconds(4);
    Peer("Cyd").Send(ChatData::kWorldChannel, "slot machine:2|3");
    RunSeconds(3);
    ASSERT_TRUE(Chat().giftPanel->IsActive());
    const ScrollView& scroll = *Box().scroll;
    // If everything fitted, both offsets would be 0 and the check below would pass without proving
    // anything.
    ASSERT_GT(scroll.MaxOffset(), 0);
    // The offer shrinks the message area after the list had reached its end, so the list has to
    // scroll on to stay there. One unit is allowed for rounding.
    EXPECT_GE(scroll.Offset(), scroll.MaxOffset() - 1);
}

TEST_F(ChatDialogTest, ATappedAnnouncementShowsItsCardWithoutGivingIt) {
    // Counted before the announcement, to show at the end that no tank was added.
    const std::size_t owned = BattleDataManager::Instance->data.listHeavyTanksData.size();
    Peer("Bea").Send(ChatData::kWorldChannel, "collectHero:1|2");
    RunSeconds(3);
    Dialog::Instance->OpenChatDialog();
    RunSeconds(1);
    // The announcement is the newest view, and its cover acts as a button that opens the card.
    Box().Views().back()->coverBtn->Click();
    RunSeconds(1);
    EXPECT_TRUE(GetCardPanel::Instance->IsShowing());
    GetCardPanel::Instance->GetAndShowNext(GetCardPanel::clickToGetCard);  // as a tap on the card does
    RunSeconds(1);
    EXPECT_EQ(BattleDataManager::Instance->data.listHeavyTanksData.size(), owned);
}

}  // namespace
}  // namespace wk
