#include "engine/widgets/layout.hpp"
#include "ui/kit/kit.hpp"
#include "worldmap/profile/player_profile_dialog.hpp"

namespace wk {
namespace {

constexpr float kRowHeight = 100;
constexpr float kRowGap = 12;
constexpr float kRowsTop = 390;

}  // namespace

void PlayerProfileDialog::OnBuild() {
    const auto frame =
        BuildFrame("PlayerProfileDialog", {1040, 1560}, {.title = {"player profile", "title"}, .footer = 176});
    Node& card = kit::Panel(frame.body, "card", at::TopBand(24, 330, 24), kit::Surface::Row).node();
    Node& avatarFrame = kit::Picture(card, "avatarFrame", at::Left(150, 0, 250, 250), "Overlay/avatar_frame").node();
    playerAvaImage = kit::Picture(avatarFrame, "playerAvaImage", at::Fill(18));
    playerNameText = kit::Label(card, "playerNameText", at::TopLeft(510, -62, 420, 70), kit::Ink(52).Left());
    playerLevelText = kit::Words(card, "playerLevelText", at::TopLeft(510, -140, 420, 54), kit::Ink(40).Left(),
                                 {"player profile", "level", {""}});
    playerGuildText = kit::Words(card, "playerGuildText", at::TopLeft(510, -202, 420, 54), kit::Ink(40).Left(),
                                 {"player profile", "guild", {""}});
    idText = kit::Label(card, "idText", at::TopLeft(510, -264, 420, 54), kit::Ink(36).Left().Tinted(palette::kBrown));
    vipBtn = kit::IconButton(card, "vipBtn", at::Right(-110, 10, 170, 170), "VIP/vip_medal_silver");
    vipNumberImage = kit::Picture(vipBtn->node(), "vipNumberImage", at::Bottom(0, -10, 130, 64));

    kit::Words(frame.body, "recordsTitle", at::TopBand(kRowsTop - 20, 60, 40), kit::Ink(44),
               {"player profile", "records"});
    Node& rows = frame.body.AddChild("records", at::Fill(40, kRowsTop + 60, 40, 20));
    rows.Add<StackLayout>(StackLayout::Direction::Down, kRowGap);
    for (int row = 0; row < kRecordRows; ++row) {
        Node& record = kit::Panel(rows, "record", at::TopBand(0, kRowHeight), kit::Surface::Groove).node();
        rankIcons[static_cast<std::size_t>(row)] = kit::Picture(record, "rankIcon", at::Left(60, 0, 88, 88));
        kit::Words(record, "recordName", at::Fill(130, 8, 24, 8), kit::Ink(40).Left(),
                   {"player profile", "record " + std::to_string(row)});
        recordObjs[static_cast<std::size_t>(row)] = record;
    }
    visitBtn = kit::TextButton(frame.footer, "visitBtn", at::Centre(0, 0, 420, 132), ButtonTone::Green,
                               {"player profile", "visit"});
}

}  // namespace wk
