/*
 * Builds the player profile window: a card with the avatar, name, level, guild, id and VIP badge,
 * the record rows below it, and a visit button in the footer. No player data is read here. The
 * parts that change are kept in members, so that the window can be filled through them once it is
 * built.
 */
#include "missions/records/record_badges.hpp"
#include "ui/kit/kit.hpp"
#include "worldmap/profile/player_profile_dialog.hpp"

namespace wk {
namespace {

// The card's band starts at 24 and is 330 high, so it ends at 354 and 36 units stay free above the
// rows.
constexpr float kRowsTop = 390;

}  // namespace

void PlayerProfileDialog::OnBuild() {
    const auto frame =
        BuildFrame("PlayerProfileDialog", {1040, 1560}, {.title = {"player profile", "title"}, .footer = 176});
    Node& card = kit::Panel(frame.body, "card", at::TopBand(24, 330, 24), kit::Surface::Row).node();
    Node& avatarFrame = kit::Picture(card, "avatarFrame", at::Left(150, 0, 250, 250), "Overlay/avatar_frame").node();
    playerAvaImage = kit::Picture(avatarFrame, "playerAvaImage", at::Fill(18));
    playerNameText = kit::Label(card, "playerNameText", at::TopLeft(510, -62, 420, 70), kit::Ink(52).Left());
    // The empty insert keeps the place of the level in the translated phrase; the guild line below
    // does the same.
    playerLevelText = kit::Words(card, "playerLevelText", at::TopLeft(510, -140, 420, 54), kit::Ink(40).Left(),
                                 {"player profile", "level", {""}});
    playerGuildText = kit::Words(card, "playerGuildText", at::TopLeft(510, -202, 420, 54), kit::Ink(40).Left(),
                                 {"player profile", "guild", {""}});
    idText = kit::Label(card, "idText", at::TopLeft(510, -264, 420, 54), kit::Ink(36).Left().Tinted(palette::kBrown));
    vipBtn = kit::IconButton(card, "vipBtn", at::Right(-110, 10, 170, 170), "VIP/vip_medal_silver");
    vipNumberImage = kit::Picture(vipBtn->node(), "vipNumberImage", at::Bottom(0, -10, 130, 64));

    Node& rows = record_badges::BuildList(frame.body, kRowsTop);
    // The row number indexes both arrays, so each needs at least kRecordRows entries, and one
    // index reaches a row and its icon alike.
    for (int row = 0; row < kRecordRows; ++row) {
        Node& record = record_badges::BuildRow(rows, "record");
        rankIcons[static_cast<std::size_t>(row)] = kit::Picture(record, "rankIcon", at::Left(60, 0, 88, 88));
        record_badges::BuildName(record, row, 24);
        recordObjs[static_cast<std::size_t>(row)] = record;
    }
    visitBtn = kit::TextButton(frame.footer, "visitBtn", at::Centre(0, 0, 420, 132), ButtonTone::Green,
                               {"player profile", "visit"});
}

}  // namespace wk
