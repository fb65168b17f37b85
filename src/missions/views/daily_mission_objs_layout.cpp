/*
 * Builds the nodes of the daily mission tab and leaves the changing texts and pictures to the
 * setters. OnBuild places the banner with its chests at the top, then the task board with its
 * buttons, and over the same area a screen for a finished day. BuildTask and BuildReward fill the
 * board that OnBuild hands them. Nodes are added from back to front, so moving a line can change
 * what covers what.
 */
#include <fmt/format.h>

#include "events/schedule/onl_events_manager.hpp"
#include "missions/views/daily_mission_objs.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"
#include "ui/rewards/rewards_view.hpp"

namespace wk {

void DailyMissionObjs::OnBuild() {
    BuildChests();

    missionContent = node().AddChild("missionContent", at::Fill(24, 444, 24, 130));
    Node& board = kit::Picture(*missionContent, "board", at::Top(0, -440, 1020, 880), "Daily/clipboard").node();
    BuildTask(board);
    BuildReward(board);
    // The go and claim buttons are not shown together once a Setup method has run, so the row
    // holds at most 380 + 520 = 900 of buttons, within the board's 1020.
    Node& buttons = kit::Row(*missionContent, "buttons", at::BottomBand(4, 140));
    goBtn = kit::TextButton(buttons, "goBtn", at::Centre(0, 0, 380, 136), ButtonTone::Blue, {"UI", "active"});
    claimBtn = kit::TextButton(buttons, "claimBtn", at::Centre(0, 0, 380, 136), ButtonTone::Green, {"UI", "claim"});
    adsBtn = kit::VideoButton(buttons, "adsBtn", at::Centre(0, 0, 520, 136));

    // Takes the same placement as missionContent, which it replaces; change the two together.
    doneAllMissionsText = node().AddChild("doneAll", at::Fill(24, 444, 24, 130));
    kit::Picture(*doneAllMissionsText, "campfire", at::Top(0, -370, 760, 640), "Daily/day_done");
    kit::Words(*doneAllMissionsText, "doneAllMissionsText", at::Bottom(0, 200, 860, 240), kit::Prose(52),
               {"mission", "done all"});
    doneAllMissionsText->SetActive(false);

    tipText = kit::Words(node(), "tipText", at::BottomBand(20, 96, 60), kit::Prose(34).Tinted(palette::kBrown));
}

void DailyMissionObjs::BuildChests() {
    Node& banner = kit::Picture(node(), "banner", at::Top(0, -226, 1020, 400), "Daily/banner").node();
    missionAmountText =
        kit::Words(banner, "missionAmountText", at::TopLeft(296, -60, 520, 70), kit::Outlined(52).Left());
    timeResetText = kit::Words(banner, "timeResetText", at::TopRight(-246, -62, 420, 60),
                               kit::Outlined(36).Right().Tinted(palette::kGold));

    // The bar runs from 468 - 432 = 36 to 900 on a banner 1020 wide. That leaves room for the last
    // chest, which is centred on the bar's end and reaches 95 beyond it.
    progressRewardImage = kit::Bar(banner, "progressReward", at::BottomLeft(468, 48, 864, 48), BarTone::Gold);
    for (int chest = 0; chest < DailyMissionData::kChestCount; ++chest) {
        // Counting from chest + 1 leaves the empty end of the bar free and puts the last chest at
        // 1.0, the full bar. ToFloat keeps the division from being cut to a whole number.
        const Vec2 along{ToFloat(chest + 1) / DailyMissionData::kChestCount, 0.5f};
        kit::Picture(progressRewardImage->node(), fmt::format("mark{}", chest), at::Anchor(along, 0, 2, 66, 66),
                     "Icon/star");
        const Placement place = at::Anchor(along, 0, 158, ChestButton::kSize.x, ChestButton::kSize.y);
        // The number comes from the same class that sets the chest count, so the caption follows
        // its rule.
        const TextData caption{"mission", "chest tasks", {std::to_string(DailyMissionData::TasksForChest(chest))}};
        rewardMileStonesBtns[chest] =
            progressRewardImage->node().AddChild(fmt::format("chest{}", chest), place).Add<ChestButton>(caption);
    }
}

void DailyMissionObjs::BuildTask(Node& board) {
    Node& medallion = kit::Picture(board, "medallion", at::TopLeft(226, -256, 300, 300), "Daily/medallion").node();
    kit::Rays(medallion, "rays", at::Fill(16)).color.a = 0.6f;
    taskImage = kit::Picture(medallion, "taskImage", at::Fill(40));
    // Added after the task picture, so the tick covers its corner.
    doneMark = kit::Picture(medallion, "doneMark", at::BottomRight(-44, 44, 120, 120), "Icon/check").node();

    // The text and the bar share a left edge at 676 - 270 = 406, clear of the medallion, which
    // ends at 226 + 150 = 376.
    desText = kit::Words(board, "desText", at::TopLeft(676, -216, 540, 200), kit::Ink(52).Left().Wrapped());
    progress = kit::Bar(board, "progress", at::TopLeft(676, -362, 540, 64), BarTone::Blue);

    timePlate = kit::Panel(board, "timePlate", at::TopRight(-170, -58, 250, 72), kit::Surface::Pill).node();
    kit::Picture(*timePlate, "clock", at::Left(14, 2, 92, 92), "Icon/clock");
    timeMissionText = kit::Label(*timePlate, "timeMissionText", at::Fill(60, 0, 12, 2), kit::Outlined(44));
}

void DailyMissionObjs::BuildReward(Node& board) {
    Node& tray = kit::Panel(board, "tray", at::BottomBand(72, 270, 74), kit::Surface::Groove).node();
    rewardsView = tray.AddChild("rewardsView", at::Fill(16, 50, 16, 30)).Add<RewardsView>(4, 1.05f);
    // Kept as a node, since after this only its visibility changes.
    rewardHeading = kit::Words(tray, "heading", at::Top(0, 44, 600, 64), kit::Ink(46).Tinted(palette::kBrown),
                               {"mission", "task reward"})
                        .node();

    // Takes the heading's place during the event. Both are built visible, so SetFridayEvent has to
    // choose one before the tab is seen.
    fridayEvent = kit::Picture(tray, "fridayEvent", at::Top(0, 30, 800, 110), "Daily/friday").node();
    kit::Words(*fridayEvent, "text", at::Fill(100, 8, 100, 26), kit::Outlined(46), {"mission", "friday event"});
    // The factor is read once, while building, so a value that changes later does not reach the
    // banners.
    const std::string factor = fmt::format("×{}", OnlEventsManager::dailyMissionFridayEventCoeff);
    for (int side = 0; side < std::ssize(eventBanner); ++side) {
        // The two sides mirror each other in position and tilt; the choice by side covers just two
        // banners, so a third would land on the second.
        const Placement place = at::Centre(side == 0 ? -404 : 404, -10, 170, 170);
        eventBanner[side] = kit::Picture(tray, fmt::format("eventBanner{}", side), place, "Daily/burst").node();
        eventBanner[side]->rotation = side == 0 ? 12 : -12;
        kit::Label(*eventBanner[side], "factor", at::Fill(20), kit::Outlined(66), factor);
    }
}

}  // namespace wk
