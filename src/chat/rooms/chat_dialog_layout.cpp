/*
 * Builds the node tree of the chat window and stores references to its parts; rooms, messages and
 * click handlers are not set up here. OnBuild divides the body into a top row, the chat area and
 * the input row, then adds the gift strip, the rooms list, the suggested rooms and the stickers
 * after them. ChatAreaPlacement works out the message area for either state of the gift strip.
 * Sticker buttons and grids are both made in pack order, so button N belongs with grid N.
 */
#include "chat/rooms/chat_dialog.hpp"
#include "engine/canvas/image.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/text_field.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// Heights of the fixed bands in the body. The chat area's insets are derived from them, so
// changing one moves the messages too.
constexpr float kTopRow = 130;
constexpr float kInputRow = 170;
constexpr float kGiftRow = 150;
constexpr float kGap = 10;

}  // namespace

void ChatDialog::OnBuild() {
    const auto frame = BuildFrame("ChatDialog", {1140, 1900}, {.title = {"chat", "title", {""}}});
    Node& body = frame.body;
    // Inactive, so that whatever is parked under it stays hidden regardless of its own active
    // state.
    listAvailableObjTrans = body.AddChild("pool", at::Fill());
    listAvailableObjTrans->SetActive(false);

    openSubChannelBtn = kit::IconButton(body, "openSubChannelBtn", at::TopLeft(80, -66, 110, 110), "Chat/rooms");
    openSuggestedChannelPanelBtn =
        kit::IconButton(body, "openSuggestedChannelPanelBtn", at::TopLeft(210, -66, 110, 110), "Chat/suggested");

    chatArea = kit::Panel(body, "chatArea", ChatAreaPlacement(false), kit::Surface::Groove).node();
    disconnectTextObj = kit::Words(*chatArea, "disconnectTextObj", at::Centre(0, 0, 900, 200),
                                   kit::Prose(48).Tinted(palette::kDarkRed), {"chat", "disconnected"})
                            .node();

    Node& inputRow = body.AddChild("inputRow", at::BottomBand(0, kInputRow));
    openStickerPanelBtn = kit::IconButton(inputRow, "openStickerPanelBtn", at::Left(80, 0, 110, 110), "Chat/sticker");
    messageInput = kit::Field(inputRow, "messageInput", at::Fill(150, 30, 170, 30), {"chat", "type here"});
    // Shares its constant with the bound that is applied when a text is sent.
    messageInput->characterLimit = static_cast<int>(chat_wire::kMessageMax);
    sendMessageBtn = kit::IconButton(inputRow, "sendMessageBtn", at::Right(-80, 0, 120, 120), "Chat/send");

    // Covers 140 to 290 below the top: the top row of 130 and a gap of 10, then a height of 150.
    Image& gift = kit::Panel(body, "giftPanel", at::TopBand(kTopRow + kGap, kGiftRow, 40), kit::Surface::Row);
    giftPanel = gift.node();
    // The right inset of 330 clears the button, which spans 20 to 300 from the right edge.
    giftMessage = kit::Words(gift.node(), "giftMessage", at::Fill(30, 10, 330, 10), kit::Ink(40).Left().Wrapped(),
                             {"chat", "gift", {""}});
    giftBtn =
        kit::TextButton(gift.node(), "giftBtn", at::Right(-160, 0, 280, 110), ButtonTone::Green, {"chat", "take gift"});

    Image& rooms =
        kit::Panel(body, "subChannelsPanel", at::TopLeft(20, -kTopRow, 620, 1100).Pivot(0, 1), kit::Surface::Paper);
    subChannelsPanel = rooms.node();
    kit::Words(rooms.node(), "roomsTitle", at::TopBand(20, 70, 30), kit::Ink(46), {"chat", "rooms"});
    listSubChannels = kit::List(rooms.node(), "listSubChannels", at::Fill(20, 100, 20, 20), 12);

    BuildSuggestedPanel(body);
    BuildStickerPanel(body);
}

Placement ChatDialog::ChatAreaPlacement(bool isGiftShown) {
    // Without the gift the messages start 130 below the top. With it they start at 130 + 150 + 20
    // = 300, which leaves a gap of 10 above and below the strip.
    return at::Fill(20, kTopRow + (isGiftShown ? kGiftRow + kGap * 2 : 0), 20, kInputRow);
}

void ChatDialog::BuildSuggestedPanel(Node& parent) {
    Image& suggested = kit::Panel(parent, "suggestedChannelPanel", at::Centre(0, 100, 1000, 1000), kit::Surface::Paper);
    suggestedChannelPanel = suggested.node();
    kit::Words(suggested.node(), "suggestedTitle", at::TopBand(30, 70, 120), kit::Ink(46), {"chat", "suggested"});
    exitSuggestedChannelPanelBtn = kit::IconButton(suggested.node(), "exitSuggestedChannelPanelBtn",
                                                   at::TopRight(-70, -70, 90, 90), "Chat/remove");
    suggestedChannelGrid =
        kit::Grid(suggested.node(), "suggestedChannelGrid", at::Fill(30, 130, 30, 30), {440, 120}, {20, 20});
}

void ChatDialog::BuildStickerPanel(Node& parent) {
    // Stands on top of the input row, so the text field and its buttons stay uncovered while
    // stickers are shown.
    Image& stickers = kit::Panel(parent, "stickerPanel", at::BottomBand(kInputRow, 760, 20), kit::Surface::Steel);
    stickerPanel = stickers.node();
    selectStickerPgTrans = kit::Row(stickers.node(), "selectStickerPgTrans", at::TopBand(16, 130, 30), 24);
    for (int pack = 0; pack < kStickerPacks; ++pack) {
        KitButton& button = kit::IconButton(*selectStickerPgTrans, "stickerPgBtn" + std::to_string(pack),
                                            at::Centre(0, 0, 120, 120), "");
        button.face = kit::Solid(button.node(), "bgImage", at::Fill(), kWhite.WithAlpha(0));
        // The face is added after the icon and would be drawn over it, so it is moved to the back.
        button.face->node().SetAsFirstSibling();
        stickerPgBtns[static_cast<std::size_t>(pack)] = button;
    }
    stickerContent = stickers.node().AddChild("stickerContent", at::Fill(20, 160, 20, 20));
    // The grids share one area, so one at a time may be active. Pack 0 starts active, in step with
    // currentStickerPgId starting at 0.
    for (int pack = 0; pack < kStickerPacks; ++pack)
        kit::Grid(*stickerContent, "StickerScrollView" + std::to_string(pack), at::Fill(), {250, 250}, {20, 20})
            .node()
            .SetActive(pack == 0);
}

}  // namespace wk
