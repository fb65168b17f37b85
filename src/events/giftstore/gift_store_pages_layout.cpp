/*
 * Builds the widgets of the two lighter tabs and keeps references to the ones that change later.
 * Each OnBuild hangs a filled page under the component's own node, lays out fixed art and words,
 * and stores the texts, bar and buttons in public fields. The free gifts are built from a table,
 * one line per entry, so a line's index ties its table entry, status text and button together.
 */
#include "events/giftstore/gift_store_pages.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// Rows start 360 apart and are 330 high, which leaves a gap of 30 between them.
constexpr float kRowHeight = 330;
constexpr float kRowPitch = 360;

struct FreeRow {
    std::string_view name;
    std::string_view icon;
    std::string_view title;
};
// The order must follow FreeGiftPage::Row, because OnBuild uses the same index for this table,
// goBtns and statusTexts.
constexpr std::array<FreeRow, FreeGiftPage::kRows> kFreeRows{{
    {"treasure", "GiftStore/free_treasure", "free treasure"},
    {"slotMachine", "GiftStore/free_slots", "free slots"},
    {"benefits", "GiftStore/free_benefits", "free benefits"},
}};

}  // namespace

void VipGiftPage::OnBuild() {
    Node& page = node().AddChild("page", at::Fill(20, 20, 20, 20));
    Node& card = kit::Panel(page, "card", at::TopBand(0, 1060), kit::Surface::Row).node();
    kit::Picture(card, "medal", at::Top(0, -240, 360, 360), "VIP/vip_medal_gold");
    levelText =
        kit::Words(card, "levelText", at::Top(0, -480, 800, 90), kit::Ink(64), {"gift store", "vip level", {"0"}});
    // The bar is shifted right by 40 to make room for the point icon: it spans -370 to 450, and
    // the icon, 100 wide around -420, ends at -370 where the bar begins.
    pointBar = kit::Bar(card, "pointBar", at::Top(40, -590, 820, 70), BarTone::Gold);
    kit::Picture(card, "point", at::Top(-420, -590, 100, 100), "VIP/vip_point");
    kit::Words(card, "hint", at::Top(0, -700, 1000, 130), kit::Prose(40), {"gift store", "vip hint"});
    openVipBtn =
        kit::TextButton(card, "openVipBtn", at::Bottom(0, 100, 520, 140), ButtonTone::Blue, {"gift store", "vip open"});
}

void FreeGiftPage::OnBuild() {
    Node& page = node().AddChild("page", at::Fill(20, 20, 20, 20));
    kit::Words(page, "intro", at::TopBand(10, 110, 20), kit::Prose(44), {"gift store", "free intro"});
    for (int row = 0; row < kRows; ++row) {
        const FreeRow& shown = kFreeRows[row];
        // The first line starts at 150, below the intro, and the others follow at 510 and 870.
        Node& line = kit::Panel(page, std::string(shown.name), at::TopBand(150 + kRowPitch * ToFloat(row), kRowHeight),
                                kit::Surface::Row)
                         .node();
        kit::Picture(line, "icon", at::Left(150, 0, 240, 240), shown.icon);
        kit::Words(line, "title", at::TopLeft(520, -80, 460, 80), kit::Ink(50).Left(),
                   {"gift store", std::string(shown.title)});
        statusTexts[row] = kit::Words(line, "statusText", at::TopLeft(520, -190, 460, 120), kit::Prose(36).Left(),
                                      {"gift store", "not built"});
        goBtns[row] =
            kit::TextButton(line, "goBtn", at::Right(-170, 0, 280, 130), ButtonTone::Green, {"gift store", "go"});
    }
}

}  // namespace wk
