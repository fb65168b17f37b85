/*
 * Builds the tank screen's nodes and fills the Refs that the control's other methods write to.
 * Heights are stacked from the bottom edge through the constants below, so a change to one shifts
 * what stands above it. OnBuild makes the stage and the name lines, then hands the same body to
 * BuildStats and BuildSteps. Texts that depend on the tank are left empty until SetupInfor runs.
 */
#include <fmt/format.h>

#include "battle/cards/heavy_tank_star_view.hpp"
#include "battle/levels/heavy_tank_up_level_control.hpp"
#include "engine/canvas/canvas.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"

namespace wk {
namespace {

// From the bottom up: the steps, the three stats, the name line; the poster takes what a taller screen leaves.
constexpr float kStepsHeight = 420;
// The steps' band starts 20 above the bottom and is 420 high, so it ends at 440, and 460 leaves a
// gap of 20.
constexpr float kStatsBottom = kStepsHeight + 40;
constexpr float kStatPitch = 112;
// 460 + 3 * 112 = 796.
constexpr float kStatsTop = kStatsBottom + 3 * kStatPitch;
// 796 + 180 = 976. The strip between holds the power and level lines, from 812 to 872, and the
// name, from 888 to 958.
constexpr float kStageBottom = kStatsTop + 180;
constexpr std::array<std::string_view, 3> kStatIcons{"Icon/stat_attack", "Icon/stat_defense", "Icon/stat_health"};
// Each name serves as the row's node name and as its key in the word table, and the order matches
// the values the control writes.
constexpr std::array<std::string_view, 3> kStatNames{"attack", "defense", "health"};

}  // namespace

void HeavyTankUpLevelControl::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"tank level", "title"}});
    Node& body = frame.body;
    stage = kit::Panel(body, "stage", at::Fill(20, 20, 20, kStageBottom), kit::Surface::Groove).node();
    // A switch moves a poster 420 sideways, which takes its edge 740 from the centre; clipping
    // keeps it inside the stage's frame.
    stage->Add<Clip>();
    kit::Rays(*stage, "rays", at::Centre(0, 0, 900, 900), palette::kGold);
    for (int i = 0; i < 2; ++i) {
        tankImage[i] = kit::Picture(*stage, fmt::format("tankImage{}", i), at::Centre(0, 10, 640, 640));
        // Only the first picture starts visible, in step with shownImage starting at 0.
        tankImage[i]->SetActive(i == 0);
    }
    typeTankImage = kit::Picture(*stage, "typeTankImage", at::TopLeft(100, -70, 150, 96));
    starView = stage->AddChild("starView", at::Bottom(0, 60, 400, 70)).Add<HeavyTankStarView>();
    inforTankBtn = kit::IconButton(*stage, "inforTankBtn", at::TopRight(-70, -66, 96, 96), "Icon/info");
    resetTankBtn = kit::TextButton(*stage, "resetTankBtn", at::BottomRight(-130, 70, 220, 100), ButtonTone::Red,
                                   {"tank level", "reset"});
    // Index 0 must stay the previous button and 1 the next, because OnCreate binds the directions
    // by index.
    switchTankBtn[0] = kit::IconButton(*stage, "previousBtn", at::Left(70, 0, 110, 120), "Icon/arrow_left");
    switchTankBtn[1] = kit::IconButton(*stage, "nextBtn", at::Right(-70, 0, 110, 120), "Icon/arrow_right");
    effectPos = stage->AddChild("effectPos", at::Centre(0, 0));

    nameTank = kit::Label(body, "nameTank", at::BottomBand(kStatsTop + 92, 70, 40), kit::Ink(54));
    powerText = kit::Words(body, "powerText", at::BottomLeft(300, kStatsTop + 46, 520, 60), kit::Ink(42).Left());
    levelText = kit::Words(body, "levelText", at::BottomRight(-300, kStatsTop + 46, 520, 60), kit::Ink(42).Right());
    BuildStats(body);
    BuildSteps(body);
}

void HeavyTankUpLevelControl::BuildStats(Node& body) {
    for (int i = 0; i < 3; ++i) {
        // Rows count down from the top: the first sits at 460 + 2 * 112 = 684 and the last at 460.
        // Each is 100 high, which leaves 12 between them.
        const Placement band = at::BottomBand(kStatsBottom + ToFloat(2 - i) * kStatPitch, kStatPitch - 12, 30);
        Node& row = kit::Panel(body, std::string(kStatNames[i]), band, kit::Surface::Row).node();
        detailImage[i] = kit::Picture(row, "icon", at::Left(70, 0, 86, 86), kStatIcons[i]);
        detailTextName[i] = kit::Words(row, "name", at::Left(300, 0, 300, 64), kit::Ink(40).Left(),
                                       {"army profile", std::string(kStatNames[i])});
        currentValue[i] = kit::Label(row, "currentValue", at::Left(560, 0, 200, 64), kit::Ink(44).Right());
        kit::Picture(row, "arrow", at::Left(712, 0, 56, 56), "Icon/arrow_right");
        nextValueText[i] = kit::Label(row, "nextValueText", at::Right(-150, 0, 240, 64),
                                      kit::Ink(44).Left().Tinted(palette::kDarkGreen));
    }
}

void HeavyTankUpLevelControl::BuildSteps(Node& body) {
    Node& tools = body.AddChild("tools", at::BottomBand(20, kStepsHeight, 30));
    multipleUpgradeBtn[0] = kit::IconButton(tools, "x1", at::TopLeft(110, -60, 180, 100), "UI/button_blue");
    kit::Label(multipleUpgradeBtn[0]->node(), "label", at::Fill(8, 4, 8, 14), kit::Outlined(44), "x1");
    multipleUpgradeBtn[1] = kit::IconButton(tools, "xAll", at::TopLeft(310, -60, 180, 100), "UI/button_blue");
    // Empty here, as the number of levels to the next stop is known only once a tank is shown.
    x10Text = kit::Label(multipleUpgradeBtn[1]->node(), "label", at::Fill(8, 4, 8, 14), kit::Outlined(44));

    // Insets of 130 and 190 leave 100 of the 420 for the prices: below the amount buttons, which
    // end at 110, and above the upgrade button, which is 160 high.
    priceObj = tools.AddChild("priceObj", at::Fill(0, 130, 0, 190));
    Node& prices = kit::Row(*priceObj, "prices", at::Fill(), 40);
    // Same order as the currencies in the control: the third slot is the one it hides unless the
    // step is an evolution.
    constexpr std::array<std::string_view, 3> icons{"Card/small_gold", "Card/small_potion", "Card/small_diamond"};
    for (int i = 0; i < 3; ++i) {
        Node& slot =
            kit::Panel(prices, fmt::format("price{}", i), at::Centre(0, 0, 320, 96), kit::Surface::Pill).node();
        kit::Picture(slot, "icon", at::Left(40, 0, 80, 80), icons[i]);
        upgradePriceText[i] = kit::Label(slot, "amount", at::Fill(84, 4, 12, 8), kit::Outlined(44).Left());
        priceSlot[i] = slot;
    }
    // Takes the same box as the prices. UpdateMaterialsUpgrade keeps exactly one of the two
    // active, so they do not overlap on screen.
    maxLevelReachedObj =
        kit::Words(tools, "maxLevelReachedObj", at::Fill(40, 130, 40, 190),
                   kit::Ink(44).Wrapped().Tinted(palette::kDarkGreen), {"tank level", "no levels here"})
            .node();
    // The gold tone is only a start; UpdateUpgradeInfor sets both tone and caption from the step's
    // status.
    upgradeBtn = kit::TextButton(tools, "upgradeBtn", at::BottomBand(0, 160, 180), ButtonTone::Gold);
}

}  // namespace wk
