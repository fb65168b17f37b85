/*
 * Builds the tank tab's nodes: the line-up board at the top, the card grid in the middle, the
 * recruit and fuse buttons at the foot, and a hidden parent for idle cards. It fills the
 * references that OnCreate hooks clicks to, so it has to run first. What the slots and cards show
 * is decided later by the update methods.
 */
#include <fmt/format.h>

#include "battle/barrack/heavy_tanks_list_display.hpp"
#include "battle/cards/heavy_tank_card_obj.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// Both heights are shared between the bands and the grid's insets, so changing one moves the grid
// with it.
constexpr float kLineUpHeight = 330;
constexpr float kFootHeight = 170;
constexpr float kSlotSide = 176;

}  // namespace

void HeavyTanksListDisplay::OnBuild() {
    panelHeavyTanksUpgrade = node().AddChild("panelHeavyTanksUpgrade", at::Fill());
    BuildLineUp(*panelHeavyTanksUpgrade);

    const Vec2 cell = HeavyTankCardObj::kListSize;
    // The grid is inset by 330 + 30 = 360 to clear the line-up board and by 170 to clear the foot.
    content = kit::Grid(*panelHeavyTanksUpgrade, "content", at::Fill(10, kLineUpHeight + 30, 10, kFootHeight), cell,
                        {64, 28});
    noTankUpgradeObj = panelHeavyTanksUpgrade->AddChild("noTankUpgradeObj", at::Fill(60, kLineUpHeight + 60, 60, 200));
    Image& shadow = kit::Picture(*noTankUpgradeObj, "silhouette", at::Top(0, -300, 480, 480),
                                 "Battle/Battle UI upgrade/avatar_ultimate_tier/tank7_ava_n");
    shadow.color = palette::kShade;
    kit::Words(*noTankUpgradeObj, "message", at::Bottom(0, 220, 960, 300), kit::Prose(46), {"barrack", "no tanks"});

    // The band is 150 high, 20 less than the space the grid leaves for it.
    Node& foot = panelHeavyTanksUpgrade->AddChild("foot", at::BottomBand(10, kFootHeight - 20, 20));
    recruitTankBtn =
        kit::TextButton(foot, "recruitTankBtn", at::Left(280, 0, 480, 140), ButtonTone::Green, {"barrack", "recruit"});
    fuseTankBtn =
        kit::TextButton(foot, "fuseTankBtn", at::Right(-280, 0, 480, 140), ButtonTone::Blue, {"barrack", "fuse"});

    listAvailableCardTrans = node().AddChild("listAvailableCardTrans");
    // The inactive parent hides each card put back into the pool, so RemoveTankCard need not
    // switch cards off one by one.
    listAvailableCardTrans->SetActive(false);
}

void HeavyTanksListDisplay::BuildLineUp(Node& parent) {
    Node& board = kit::Panel(parent, "lineUp", at::TopBand(14, kLineUpHeight, 20), kit::Surface::Steel).node();
    powerTeamText = kit::Words(board, "powerTeamText", at::TopLeft(300, -52, 540, 70), kit::Outlined(44).Left());
    changeTeamBtn = kit::TextButton(board, "changeTeamBtn", at::TopRight(-200, -56, 340, 100), ButtonTone::Blue,
                                    {"barrack", "change team"});
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots are 176 + 30 = 206 apart and centred on slot 2, which gives x offsets of -412,
        // -206, 0, 206 and 412. The subtracted 2 fits five slots and must change with kSlots.
        const Placement place =
            at::Bottom((ToFloat(slot) - 2) * (kSlotSide + 30), 24 + kSlotSide / 2, kSlotSide, kSlotSide);
        KitButton& button = kit::BareButton(board, fmt::format("slot{}", slot), place);
        kit::Panel(button.node(), "well", at::Fill(), kit::Surface::Well);
        kit::Label(button.node(), "number", at::Centre(0, 0, 80, 80), kit::Outlined(60).Tinted(palette::kShade),
                   std::to_string(slot + 1));
        // UpdateHeavyTankInBattle switches the avatar and the lock on and off, while the well and
        // the number stay as built.
        listAvasTankInTeam[slot] = kit::Picture(button.node(), "avatar", at::Fill(6));
        listLockSlotsTank[slot] = kit::Picture(button.node(), "lock", at::Centre(0, 0, 90, 90), "Icon/lock").node();
        listBgAvaBtn[slot] = button;
    }
}

}  // namespace wk
