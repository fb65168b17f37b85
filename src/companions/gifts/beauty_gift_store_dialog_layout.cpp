/*
 * Lays out the gift dialog and its three rows. The dialog creates one BeautyGiftStore for each
 * place in beautyGifts, and each row then builds its own icon, stock, intimacy text and button,
 * which UpdateValue fills in later.
 */
#include <fmt/format.h>

#include "companions/gifts/beauty_gift_store_dialog.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void BeautyGiftStoreDialog::OnBuild() {
    const auto frame = BuildFrame("BeautyGiftStoreDialog", {1080, 1160}, {.title = {"beauty", "gift store"}});
    constexpr float kRowHeight = 320;
    // The loop number is both the row's place and its gift: gift0 is redHeart at 30, gift1
    // sapphire at 350, gift2 diamond at 670. A fourth gift would need a larger array and a taller
    // frame.
    for (int kind = 0; kind < std::ssize(beautyGifts); ++kind)
        beautyGifts[static_cast<std::size_t>(kind)] =
            &frame.body
                 .AddChild(fmt::format("gift{}", kind), at::TopBand(30 + ToFloat(kind) * kRowHeight, kRowHeight, 30))
                 .Add<BeautyGiftStore>(static_cast<CardBeautyGiftType>(kind));
}

void BeautyGiftStore::OnBuild() {
    Node& row = kit::Panel(node(), "row", at::Fill(0, 12, 0, 12), kit::Surface::Row).node();
    Node& well = kit::Panel(row, "well", at::Left(150, 0, 230, 230), kit::Surface::Groove).node();
    icon = kit::Picture(well, "icon", at::Fill(16));
    Node& pill = kit::Panel(well, "pill", at::Bottom(0, 10, 150, 60), kit::Surface::Pill).node();
    amountText = kit::Label(pill, "amountText", at::Fill(10, 4, 10, 6), kit::Outlined(40));
    intimacyText = kit::Words(row, "intimacyText", at::Left(440, 0, 280, 160), kit::Ink(42).Wrapped());
    giftBtn = kit::TextButton(row, "giftBtn", at::Right(-160, 0, 280, 140), ButtonTone::Green);
    // The diamond sits on the button itself; UpdateValue shows it only when the gift is out of
    // stock and the label is a price.
    diamondIcon = kit::Picture(giftBtn->node(), "diamondIcon", at::Left(50, 6, 70, 70), "Card/small_diamond").node();
}

}  // namespace wk
