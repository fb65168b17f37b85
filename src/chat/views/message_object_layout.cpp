/*
 * Builds the parts of a message view for one of the six kinds; CreateMess later fills them. Parts
 * that a kind does not need are left unset, and the filling code tests for some of them to tell
 * the kinds apart. Sizes given here to the root and to text bubbles are provisional, replaced once
 * the content is measured.
 */
#include "chat/views/message_object.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kAvatar = 110;
// The avatar ends at 12 + 110 = 122, which leaves 14 before the bubble.
constexpr float kIndent = 136;  // another player's bubble starts right of the avatar
constexpr float kEdge = 12;

// Uses the size that FillText measures with, so the measured and drawn lines agree.
kit::Font MessageFont() { return kit::Ink(MessageObject::kFontSize).Left().Top().Wrapped(); }

}  // namespace

MessageObject& MessageObject::Build(Node& parent, int kind) {
    // Reverses GetIndexMessObj: kind 5 gives another player's view with content 2, an
    // announcement.
    const bool isUser = kind % 2 == 0;
    const int content = kind / 2;
    Node& root = parent.AddChild("MessageObject" + std::to_string(kind), at::TopBand(0, 200));
    root.SetActive(false);
    auto& view = root.Add<MessageObject>();
    view.isUser = isUser;
    view.contentKind = content == 0   ? ChatMessType::Text
                       : content == 1 ? ChatMessType::Sticker
                                      : ChatMessType::CollectHero;

    // The bubble stands on the view's lower edge, on the left for others and on the right for the player.
    const Placement bubble =
        isUser ? at::BottomRight(-kEdge, 0, 200, 200).Pivot(1, 0) : at::BottomLeft(kIndent, 0, 200, 200).Pivot(0, 0);
    if (!isUser) {
        view.ava = kit::IconButton(root, "ava", at::BottomLeft(kEdge + kAvatar / 2, kAvatar / 2, kAvatar, kAvatar),
                                   "Avatar/avatar0");
        // The height of 0 is provisional; Place lifts the name to the top of the bubble.
        view.senderName = kit::Label(root, "senderName", at::BottomLeft(kIndent + 10, 0, 700, nameHeigh).Pivot(0, 0),
                                     kit::Ink(42).Left().Tinted(palette::kBrown));
    }
    if (content == 1) {
        view.stickerImage = kit::Picture(root, "stickerImage",
                                         isUser ? at::BottomRight(-kEdge, 0, stickerHeigh, stickerHeigh).Pivot(1, 0)
                                                : at::BottomLeft(kIndent, 0, stickerHeigh, stickerHeigh).Pivot(0, 0));
        // The picture serves as its own cover, and the return skips the text parts, so a sticker
        // view has no contentText.
        view.coverImage = view.stickerImage->node();
        return view;
    }
    Image& cover = kit::Panel(root, "coverImage", bubble, kit::Surface::Bubble);
    if (isUser) cover.color = palette::kGreen;
    if (content == 2) cover.color = palette::kGold;
    view.coverImage = cover.node();
    if (content == 2) view.coverBtn = kit::BareButton(cover.node(), "coverBtn", at::Fill());
    // This inset must equal the padding that FillText adds around the measured text.
    view.contentText = kit::Label(cover.node(), "contentText", at::Fill(coverImageDelta), MessageFont());
    // Kind 1 is another player's text. The translation lies in the same place as the original, and
    // ShowTranslation shows one of the two.
    if (kind == 1) {
        view.translatedText =
            kit::Label(cover.node(), "translatedText", at::Fill(coverImageDelta), MessageFont().Tinted(palette::kNavy));
        // Sits outside the bubble, from 16 to 92 past its right edge. At the widest the bubble
        // ends at 136 + 760 = 896, so the button reaches 988.
        view.translatedBtn =
            kit::IconButton(cover.node(), "translatedBtn", at::BottomRight(54, 38, 76, 76), "Chat/translate");
    }
    return view;
}

}  // namespace wk
