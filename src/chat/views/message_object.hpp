// One message in a room's box. A view is built for one of six kinds (own or another's; text, sticker or
// announcement), pooled, and filled again for each message it shows.
#pragma once

#include <functional>
#include <string>

#include "chat/connection/chat_message.hpp"
#include "engine/core/node.hpp"

namespace wk {

class Image;
class KitButton;
class Text;

class MessageObject : public Component {
public:
    static constexpr int kKinds = 6;
    // Gaps above a message, and the room for the name over it.
    static constexpr float sameSenderMessDistance = 12;
    static constexpr float diffSenderMessDistance = 160;
    static constexpr float nameHeigh = 56;
    static constexpr float lengthMessMax = 720;  // leaves another's bubble room for its translate button
    static constexpr float coverImageDelta = 20;
    static constexpr float stickerHeigh = 300;
    static constexpr float kFontSize = 50;

    // Which of the avatar and the name another player's view shows.
    enum ViewMessType { kBoth, kNameOnly, kAvatarOnly, kNeither };

    static int GetIndexMessObj(bool isUser, ChatMessType messType);
    // A hidden view of that kind, spanning the parent's width.
    static MessageObject& Build(Node& parent, int kind);
    static bool IsAnnouncement(ChatMessType messType) { return messType >= ChatMessType::CollectHero; }

    // Set when it is built.
    bool isUser = false;
    ChatMessType contentKind = ChatMessType::Text;  // Text, Sticker, or CollectHero for every announcement

    std::string senderId;
    float heigh = 0;
    int viewMessType = kBoth;

    Ref<KitButton> ava;
    Ref<Text> senderName;
    Ref<Node> coverImage;
    Ref<KitButton> coverBtn;  // on announcements: shows what was announced
    Ref<Text> contentText;
    Ref<Image> stickerImage;
    Ref<Text> translatedText;
    Ref<KitButton> translatedBtn;
    bool isTranslated = false;

    int Kind() const { return GetIndexMessObj(isUser, contentKind); }
    // The text as it came, before any translation.
    const std::string& Original() const { return original_; }
    // Reports the view's whole height, with the gap above it, once the text is measured. `above` is the view just
    // above it in its box, if any. A report for an earlier message, after the view was recycled, never comes.
    void CreateMess(const ChatMessage& message, std::string id, std::string name, const MessageObject* above,
                    std::function<void(float)> onDone);
    void SetViewMessType(int type);
    // Forgets what it was filling: a pending measurement or translation is dropped.
    void Recycle();

    // Another player's text: the translation is hidden and forgotten.
    void InitSetup();
    void Translate();

private:
    void FillText(const std::string& text, bool isRich, std::function<void(float)> onContent);
    void Place(float contentHeight, const MessageObject* above);
    void ShowTranslation(bool isShown);

    std::string shownName_;
    std::string original_;  // the text as sent
    int avaId_ = 0;
    int fill_ = 0;  // counts fillings, so that an answer for an earlier one is known
};

}  // namespace wk
