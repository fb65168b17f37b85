/*
 * Lays out the VIP panel as three parts stacked from the top: the level banner, the board of
 * benefit lines and the shelf with two chests. OnBuild makes the screen frame and gives each
 * builder its own parent node. The builders store handles in the panel's fields for parts that
 * change later, while fixed captions and decorations get their text or picture here and are not
 * kept. No level is read and no click handler is attached at this stage.
 */
#include "city/buildings/swinging_icon.hpp"
#include "missions/vip/vip_panel_manager.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"

namespace wk {
namespace {

// The callers pass x as -275 and 275. With a width of 528 that leaves a gap of 22 between the two
// stands, so width and offsets have to change together.
Node& Stand(Node& shelf, std::string name, float x, TextData title) {
    Node& stand = kit::Panel(shelf, std::move(name), at::Centre(x, 0, 528, 490), kit::Surface::Row).node();
    kit::Words(stand, "title", at::TopBand(20, 60, 70), kit::Ink(46), std::move(title));
    kit::Picture(stand, "glow", at::Centre(0, 0, 350, 350), "Kit/rays").color = palette::kSand;
    return stand;
}

}  // namespace

void VipPanelManager::OnBuild() {
    const auto frame = BuildScreen({.title = {"vip", "title"}});
    BuildLevel(kit::Picture(frame.body, "banner", at::TopBand(28, 400, 28), "VIP/banner").node());
    // The insets fit the neighbours: the banner ends at 28 + 400 = 428 and the board starts at
    // 448, while the chests reach up to 28 + 490 = 518 and the board stops at 538. Changing one
    // height means changing the board's inset too.
    BuildBenefits(kit::Panel(frame.body, "benefits", at::Fill(28, 448, 28, 538), kit::Surface::Steel).node());
    BuildChests(frame.body.AddChild("chests", at::BottomBand(28, 490, 28)));
}

void VipPanelManager::BuildLevel(Node& banner) {
    kit::Rays(banner, "rays", at::Left(206, 4, 390, 390), palette::kGold);
    vipNumberBgImage = kit::Picture(banner, "vipNumberBgImage", at::Left(206, 4, 340, 340));
    vipNumberImage = kit::Picture(vipNumberBgImage->node(), "vipNumberImage", at::Centre(0, -74, 190, 136));

    // Hint, bar and next medal hang under this one node, so hiding it hides them together.
    vipProgress = banner.AddChild("vipProgress", at::Fill(410, 36, 40, 36));
    kit::Words(*vipProgress, "hint", at::TopBand(0, 150), kit::Outlined(40).Left().Wrapped(), {"vip", "hint"});
    vipProgressImage = kit::Bar(*vipProgress, "vipProgressImage", at::Fill(40, 200, 130, 60), BarTone::Gold);
    Node& bar = vipProgressImage->node();
    vipProgressText = kit::Words(bar, "vipProgressText", at::Fill(48, 2, 12, 2), kit::Outlined(40));
    kit::Picture(bar, "point", at::Left(0, 6, 96, 96), "VIP/vip_point");
    Node& next = kit::Picture(*vipProgress, "next", at::BottomRight(-56, 96, 130, 130), "VIP/shield").node();
    nextVipImage = kit::Picture(next, "nextVipImage", at::Centre(0, 4, 112, 80));
    // Takes the same rectangle as vipProgress, so the two would overlap if both were shown.
    topLevelText = kit::Words(banner, "topLevelText", at::Fill(410, 36, 40, 36),
                              kit::Outlined(52).Wrapped().Tinted(palette::kGold), {"vip", "top level"})
                       .node();
}

void VipPanelManager::BuildBenefits(Node& board) {
    vipBenefitText =
        kit::Words(board, "vipBenefitText", at::TopBand(26, 90, 150), kit::Outlined(54).Tinted(palette::kGold));
    nextVipBenefitBtn = {kit::IconButton(board, "previousPage", at::TopLeft(84, -72, 110, 110), "Icon/arrow_left"),
                         kit::IconButton(board, "nextPage", at::TopRight(-84, -72, 110, 110), "Icon/arrow_right")};
    Node& list = board.AddChild("list", at::Fill(24, 136, 24, 28));
    for (int i = 0; i < kBenefitLines; ++i) {
        // Anchors are fractions of the list's height, counted down from the top: slot 0 spans 5/6
        // to 1 and slot 5 spans 0 to 1/6. ToFloat matters, as integer division would give 0 for
        // nearly each slot. The -10 leaves a gap between neighbours.
        const Placement share{.anchorMin = {0, 1 - ToFloat(i + 1) / kBenefitLines},
                              .anchorMax = {1, 1 - ToFloat(i) / kBenefitLines},
                              .sizeDelta = {0, -10}};
        Node& slot = kit::Panel(list, "benefit" + std::to_string(i), share, kit::Surface::Well).node();
        BenefitLine& line = benefitLines[i];
        line.vipBenefitDesObj = slot.AddChild("line", at::Fill());
        kit::Picture(*line.vipBenefitDesObj, "star", at::Left(56, 0, 60, 60), "Icon/star");
        line.vipBenefitDesText =
            kit::Words(*line.vipBenefitDesObj, "text", at::Fill(104, 6, 166, 6), kit::Outlined(40).Left());
        line.newObj = kit::Picture(*line.vipBenefitDesObj, "newObj", at::Right(-90, 0, 150, 64), "VIP/new_tag").node();
        kit::Words(*line.newObj, "label", at::Fill(26, 4, 8, 6), kit::Outlined(34), {"vip", "new"});
        // Fills the same slot as the benefit line, so whoever fills the page has to show one and
        // hide the other.
        line.vacantObj = slot.AddChild("vacant", at::Fill());
        kit::Picture(*line.vacantObj, "lock", at::Left(56, 0, 56, 56), "Icon/lock").color = palette::kSand;
        kit::Words(*line.vacantObj, "text", at::Fill(104, 6, 40, 6), kit::Outlined(36).Left().Tinted(palette::kSand),
                   {"vip", "more benefits"});
    }
}

void VipPanelManager::BuildChests(Node& shelf) {
    constexpr Placement kChest = at::Centre(0, 0, 290, 290);
    constexpr Placement kCaption = at::BottomBand(26, 60, 20);

    Node& daily = Stand(shelf, "dailyRewardBg", -275, {"vip", "daily chest"});
    dailyRewardBtn = kit::IconButton(daily, "dailyRewardBtn", kChest, "UI/chest0_closed");
    dailyRewardText = kit::Words(daily, "dailyRewardText", kCaption, kit::Ink(38));

    vipRewardBg = Stand(shelf, "vipRewardBg", 275, {"vip", "level chest"});
    vipRewardBtn = kit::IconButton(*vipRewardBg, "vipRewardBtn", kChest, "VIP/vip_chest_closed");
    // The swing sits on the button's own node, so the chest moves and its stand stays still. The
    // daily chest gets none.
    rewardChestSwing = vipRewardBtn->node().Add<SwingingIcon>();
    getVipRewardText = kit::Words(*vipRewardBg, "getVipRewardText", kCaption, kit::Ink(38));
}

}  // namespace wk
