/*
 * Has the peer Bea speak in the world channel and checks the view that the chat box makes of each
 * message. The translation tests click the view's button and let time run until the answer is in,
 * then compare the text on show and the flags. Time moves only through RunSeconds, which lets a
 * test act while a request is still pending.
 */
#include "chat/views/message_object.hpp"

#include <algorithm>

#include "chat/rooms/chat_dialog.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "pilot/peer.hpp"
#include "support/game_test.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {
namespace {

class MessageViewTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        RunSeconds(2);
    }

    // Returns the box's newest view by reference. The box may give the same object to a later
    // message, as one test below needs.
    MessageObject& Heard(const std::string& text) {
        session->PeerNamed("Bea").Say(ChatData::kWorldChannel, text);
        RunSeconds(3);
        return *Box().Views().back();
    }
    static ChatBoxObj& Box() { return *Dialog::ChatDialogI->FindRoom(ChatData::kWorldChannel)->chatBoxObj; }
    // Counts the log lines that mention the translation call, so a repeated request would show up
    // as 2.
    long Requests() const {
        return std::ranges::count_if(Host().Log(),
                                     [](const auto& line) { return line.find("translate_a") != line.npos; });
    }
    // The view holds both texts; the translated one counts as shown while its node is active.
    static std::string Shown(const MessageObject& view) {
        return view.translatedText->node().IsActive() ? view.translatedText->GetText() : view.contentText->GetText();
    }
};

TEST_F(MessageViewTest, ATranslationIsAskedForOnceAndThenTakesTurnsWithTheOriginal) {
    MessageObject& view = Heard("hola amigos");
    view.translatedBtn->Click();
    // Disabled until the answer arrives, so that a second click cannot send the same request
    // again.
    EXPECT_FALSE(view.translatedBtn->IsInteractable());
    RunSeconds(1);
    EXPECT_EQ(Shown(view), "[en] hola amigos");
    EXPECT_TRUE(view.translatedBtn->IsInteractable());
    view.translatedBtn->Click();
    EXPECT_EQ(Shown(view), "hola amigos");
    // The third click shows the translation again from what the view kept, hence the single
    // request at the end.
    view.translatedBtn->Click();
    RunSeconds(1);
    EXPECT_EQ(Shown(view), "[en] hola amigos");
    EXPECT_EQ(Requests(), 1);
}

TEST_F(MessageViewTest, AFailedTranslationSaysSoAndLeavesTheOriginal) {
    MessageObject& view = Heard("hola");
    // Set up before the click, so that the translation request runs into it.
    Host().Fail(1, DirectTransport::Fault::Unreachable, "translate_a");
    view.translatedBtn->Click();
    RunSeconds(1);
    EXPECT_EQ(Shown(view), "hola");
    EXPECT_FALSE(view.isTranslated);
    EXPECT_TRUE(view.translatedBtn->IsInteractable());
    EXPECT_TRUE(Sees("\"The translation did not come through.\""));
}

TEST_F(MessageViewTest, ALateTranslationIsDroppedOnceTheViewShowsAnotherMessage) {
    MessageObject& view = Heard("first words");
    // No time runs after this click, so the answer is still outstanding when the box is emptied.
    view.translatedBtn->Click();
    // Going offline empties the box, and the next message takes the view, before the answer is in.
    Box().ResetChatBox();
    Box().PushlishMessage({{{.name = "Bea", .id = view.senderId}, {.payload = "other words"}}});
    MessageObject& reused = *Box().Views().back();
    // Without the same object being reused, the late answer would have no wrong message to land on
    // and the test would prove nothing.
    ASSERT_EQ(&reused, &view);
    RunSeconds(1);
    EXPECT_EQ(Shown(reused), "other words");
    EXPECT_FALSE(reused.isTranslated);
}

TEST_F(MessageViewTest, AStickerShowsItsPicture) {
    session->PeerNamed("Bea").SendSticker(ChatData::kWorldChannel, 1, 3);
    RunSeconds(3);
    const MessageObject& view = *Box().Views().back();
    EXPECT_EQ(view.Kind(), 3);
    EXPECT_TRUE(view.stickerImage->sprite);
    // A sticker's height is fixed: the picture plus the line with the name, with no text to
    // measure.
    EXPECT_EQ(view.heigh, MessageObject::stickerHeigh + MessageObject::nameHeigh);
}

}  // namespace
}  // namespace wk
