/*
 * Builds the widgets of the profile dialog and keeps handles to them in the class's public fields,
 * so that the other methods can fill them without searching the tree. The frame's body gets a card
 * at the top, then a hint line, then the record rows. The click handlers are not attached here,
 * and the texts start without the player's values.
 */
#include "chat/profile/user_profile_dialog.hpp"
#include "missions/records/record_badges.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// The hint starts at 420 + 36 = 456 and the rows at 456 + 150 = 606, so a change of the card's
// height moves both along with it.
constexpr float kCardHeight = 420;
constexpr float kHintTop = kCardHeight + 36;
constexpr float kRowsTop = kHintTop + 150;
constexpr float kTextX = 530;  // the middle of the column beside the avatar
constexpr float kTextWidth = 440;

}  // namespace

void UserProfileDialog::OnBuild() {
    const auto frame = BuildFrame("UserProfileDialog", {1040, 1620}, {.title = {"user profile", "title"}});
    Node& card = kit::Panel(frame.body, "card", at::TopBand(24, kCardHeight, 24), kit::Surface::Row).node();
    // The avatar picture and the pen are children of this button, so they are placed relative to
    // it and move with it.
    changeUserAvaBtn =
        kit::IconButton(card, "changeUserAvaBtn", at::TopLeft(160, -170, 250, 250), "Overlay/avatar_frame");
    avaImage = kit::Picture(changeUserAvaBtn->node(), "avaImage", at::Fill(18));
    kit::Picture(changeUserAvaBtn->node(), "edit", at::BottomRight(-14, 14, 72, 72), "Icon/edit");

    // Room for a long name, with the pen beside it above the medal.
    userNameText =
        kit::Label(card, "userNameText", at::TopLeft(kTextX - 15, -62, kTextWidth - 30, 70), kit::Ink(50).Left());
    changeUserNameBtn = kit::IconButton(card, "changeUserNameBtn", at::TopLeft(kTextX + 250, -62, 84, 84), "Icon/edit");
    userLevelText = kit::Words(card, "userLevelText", at::TopLeft(kTextX, -136, kTextWidth, 54), kit::Ink(40).Left(),
                               {"player profile", "level", {""}});
    userGuildText = kit::Words(card, "userGuildText", at::TopLeft(kTextX, -196, kTextWidth, 54), kit::Ink(40).Left(),
                               {"player profile", "guild", {""}});
    idText = kit::Label(card, "idText", at::TopLeft(kTextX, -256, kTextWidth, 54),
                        kit::Ink(36).Left().Tinted(palette::kBrown));
    vipBtn = kit::IconButton(card, "vipBtn", at::TopRight(-110, -190, 170, 170), "VIP/vip_medal_silver");
    vipNumberImage = kit::Picture(vipBtn->node(), "vipNumberImage", at::Bottom(0, -10, 130, 64));

    Node& exp = card.AddChild("exp", at::BottomBand(34, 60, 40));
    expFillImage = kit::Bar(exp, "expBar", at::Fill(), BarTone::Blue).fill;
    expText = kit::Words(exp, "expText", at::Fill(20, 4, 20, 4), kit::Outlined(34), {"user profile", "exp", {"", ""}});

    unboundText = kit::Words(frame.body, "unboundText", at::TopBand(kHintTop, 90, 50),
                             kit::Prose(36).Tinted(palette::kDarkRed), {"user profile", "guest hint"});

    Node& rows = record_badges::BuildList(frame.body, kRowsTop);
    for (int row = 0; row < kRecordRows; ++row) {
        // This variable shares its name with the namespace used for placements. Calls such as
        // at::Left below still compile, because C++ ignores variables when it looks up a name
        // before a double colon. One index fills the three arrays, so entry 3 of each belongs to
        // the row named record3.
        const auto at = static_cast<std::size_t>(row);
        Node& record = record_badges::BuildRow(rows, "record" + std::to_string(row));
        rankIcons[at] = kit::IconButton(record, "rankIcon", at::Left(60, 0, 88, 88), "ProfileRank/profile_rank1");
        rankIcons[at]->SetDisabledTint(kWhite);  // a badge without a reward is not greyed, only still
        record_badges::BuildName(record, row, 260);
        progressTexts[at] = kit::Label(record, "progressText", at::Right(-140, 0, 240, 60),
                                       kit::Ink(36).Right().Tinted(palette::kBrown));
        recordObjs[at] = record;
    }
}

}  // namespace wk
