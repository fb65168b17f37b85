/*
 * Creates the widgets of the upgrade screen and stacks them in bands. OnBuild makes the showcase,
 * milestone, tools and list under one body and keeps them in the display's fields, which the other
 * methods fill with values. SetupContentSize then works out the final bands, replacing the
 * provisional places given at build time. It dereferences those widgets, so OnBuild must have run
 * before it. It starts from the bottom margin on each call, so it can be repeated when isUnlock
 * changes.
 */
#include <fmt/format.h>

#include "city/mine/gold_mine_upgrade_display.hpp"
#include "city/mine/panel_upgrade_control.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/particles/particle_system.hpp"

namespace wk {
namespace {

// Distance from the top of one row to the top of the next. A row is 264 high, so OnBuild gives the
// list the remaining 16 as its gap.
constexpr float kRowPitch = 280;
constexpr float kMilestoneHeight = 104;
constexpr float kToolsHeight = 124;

// The size runs through 0, 1, 0.8 and 0 over a mote's life, so it grows from nothing and shrinks
// away instead of popping in and out.
ParticleStyle GoldMotes() {
    return {.sprites = {"Textures/Particles/spark"},
            .rate = 9,
            .loops = true,
            .area = {640, 260},
            .lifetime = {1.2f, 2},
            .speed = {40, 110},
            .direction = {80, 100},
            .size = {26, 54},
            .colors = {palette::kGold, kWhite},
            .sizeOverLife = {0, 1, 0.8f, 0}};
}

// The icon is a child of the bar and hangs over its left end, so it follows the bar wherever that
// is placed.
ProgressBar& LabelledBar(Node& parent, std::string name, float x, BarTone tone, std::string_view icon) {
    ProgressBar& bar = kit::Bar(parent, std::move(name), at::Bottom(x, 50, 430, 48), tone);
    kit::Picture(bar.node(), "icon", at::Left(-14, 0, 72, 72), icon);
    return bar;
}

}  // namespace

void GoldMineUpgradeDisplay::OnBuild() {
    const kit::Frame frame = BuildScreen();
    factoryName = frame.title;
    BuildShowcase(frame.body);
    BuildMilestone(frame.body);
    BuildTools(frame.body);
    contentUpgrade = kit::List(frame.body, "contentUpgrade", at::Fill(), kRowPitch - GoldMineUpgradeView::kHeight);
    // The row index doubles as the FactoryUpgrade value in LevelsToBuy, so the rows must stay in
    // that order, with the extra one last.
    for (int row = 0; row < kRowCount; ++row) {
        const Placement band = at::TopBand(0, GoldMineUpgradeView::kHeight);
        goldMineUpgrade[row] =
            contentUpgrade->content->AddChild(fmt::format("row{}", row), band).Add<GoldMineUpgradeView>(row);
    }
}

void GoldMineUpgradeDisplay::BuildShowcase(Node& body) {
    showcase = body.AddChild("showcase", at::Fill());
    Node& view = showcase->AddChild("view", at::Fill(3));
    // Cuts whatever reaches past the window, such as the tall yard picture. The frame, buttons and
    // bars hang on the showcase itself, outside the clip.
    view.Add<Clip>();
    kit::Picture(view, "yard", at::Centre(0, 0, 1100, 2000), "Mine/yard");
    centerPoint = view.AddChild("centerPoint", at::Fill(0, 14, 0, 74));
    for (auto& image : factoryImage) image = kit::Picture(*centerPoint, "factoryImage", at::Fill());
    goldEffectPar = centerPoint->AddChild("goldEffectPar").Add<ParticleSystem>(GoldMotes());
    kit::Picture(*showcase, "frame", at::Fill(), "Mine/window_frame");

    typeFactoryImage = kit::Picture(*showcase, "typeFactoryImage", at::TopLeft(112, -78, 160, 100));
    inforBtn = kit::IconButton(*showcase, "inforBtn", at::TopLeft(240, -78, 76, 76), "Icon/info");
    // Not to be confused with the field of the same name in each row, which is the button that
    // buys levels.
    upgradeBtn = kit::TileButton(*showcase, "tierBtn", at::TopRight(-124, -100, 144, 144), "Icon/arrow_up",
                                 {"gold mine upgrade", "tier up"});
    nextBtn[0] = kit::IconButton(*showcase, "previousBtn", at::Left(84, -40, 110, 120), "Icon/arrow_left");
    nextBtn[1] = kit::IconButton(*showcase, "nextBtn", at::Right(-84, -40, 110, 120), "Icon/arrow_right");
    // Both bars borrow their icons from list rows 0 and 3.
    productProgressBar = LabelledBar(*showcase, "productProgressBar", -245, BarTone::Green, "Mine/row0");
    capacityProgressBar = LabelledBar(*showcase, "capacityProgressBar", 275, BarTone::Gold, "Mine/row3");
}

void GoldMineUpgradeDisplay::BuildMilestone(Node& body) {
    milestone = body.AddChild("milestone", at::BottomBand(0, kMilestoneHeight));
    kit::Words(*milestone, "caption", at::Left(160, 0, 260, 90), kit::Ink(38).Wrapped(),
               {"gold mine upgrade", "milestone"});
    bonusProgressBar = kit::Bar(*milestone, "bonusProgressBar", at::Left(615, 0, 630, 56), BarTone::Blue);
    posIconBonus = kit::Picture(*milestone, "posIconBonus", at::Left(940, 0, 92, 92), "Card/small_diamond").node();
    bonusValue = kit::Words(*milestone, "bonusValue", at::Left(1056, 0, 130, 70), kit::Outlined(50).Left());
}

void GoldMineUpgradeDisplay::BuildTools(Node& body) {
    tools = kit::Panel(body, "tools", at::BottomBand(0, kToolsHeight), kit::Surface::Groove).node();
    autoCollectBtn = kit::BareButton(*tools, "autoCollectBtn", at::Left(222, 0, 424, 110));
    // A white tint keeps the button in full colour while it is disabled.
    autoCollectBtn->SetDisabledTint(kWhite);
    autoCollectBtn->icon = kit::Picture(autoCollectBtn->node(), "tick", at::Left(62, 0, 76, 76));
    kit::Words(autoCollectBtn->node(), "label", at::Fill(136, 6, 0, 6), kit::Ink(38).Left().Wrapped(),
               {"gold mine upgrade", "auto collect"});
    // The centres fall at -556, -400, -244 and -88 from the right edge. Buttons 146 wide at a step
    // of 156 leave gaps of 10.
    for (int i = 0; i < std::ssize(multipleUpgradeBtn); ++i) {
        const std::string caption = fmt::format("x{}", PanelUpgradeControl::multipleUpgradeCoeff[i]);
        const Placement place = at::Right(-556 + ToFloat(i) * 156, -2, 146, 100);
        multipleUpgradeBtn[i] = kit::IconButton(*tools, caption, place, "UI/button_blue");
        kit::Label(multipleUpgradeBtn[i]->node(), "label", at::Fill(8, 4, 8, 14), kit::Outlined(44), caption);
    }
}

// From the bottom up. The showcase takes what is left, so it is larger while there are only two rows.
void GoldMineUpgradeDisplay::SetupContentSize(bool isUnlock) {
    constexpr float kMargin = 12;
    float y = kMargin;
    const auto stack = [&y](Node& band, float height, float sideMargin) {
        band.placement = at::BottomBand(y, height, sideMargin);
        y += height;
    };
    // Unlocked, the list is 3.45 * 280 + 12 = 978 high, so the fourth row is cut partway and the
    // rest is reached by scrolling. With the tools and milestone on top, y ends at 12 + 978 + 124
    // + 104 = 1218. Locked, it ends at 12 + 572 + 104 = 688.
    stack(contentUpgrade->node(), kRowPitch * (isUnlock ? 3.45f : 2) + kMargin, 8);
    // While locked the tools add no height and keep their old placement. Hiding them is not done
    // here.
    if (isUnlock) stack(*tools, kToolsHeight, 20);
    stack(*milestone, kMilestoneHeight, 0);
    showcase->placement = at::Fill(16, 18, 16, y);
    // The wider insets while locked take up part of the larger window, so the factory does not
    // stretch to all of it.
    centerPoint->placement = isUnlock ? at::Fill(0, 8, 0, 70) : at::Fill(130, 100, 130, 140);
}

}  // namespace wk
