/*
 * Builds the login calendar on the page it was given: six day boxes in two rows of three, a wide
 * seventh below them, and a tray with the hint. OnBuild works out each placement and hands it to
 * BuildDay, which returns the references kept in days. No reward state is read here, so the boxes
 * all start out alike, with the mark for today hidden.
 */
#include "engine/canvas/canvas.hpp"
#include "missions/rewards/daily_reward_control.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr int kDaysInRow = 3;
constexpr float kCellWidth = 346;
// Three cells and the two gaps between them, 3 * 346 + 2 * 20, so the last box lines up with the
// rows above.
constexpr float kWidth = 1078;
constexpr float kGap = 20;
// Where the rows meet, as shares of the page's height: on a tall screen they all grow.
constexpr std::array kRowEdges{1.0f, 0.645f, 0.29f, 0.0f};

// A row spans from edge row + 1 up to edge row, so kRowEdges needs one entry more than there are
// rows.
Placement InRow(int row, float x, float width) {
    return {{0.5f, kRowEdges[row + 1]}, {0.5f, kRowEdges[row]}, {x, 0}, {width, -kGap}};
}

}  // namespace

void DailyRewardControl::OnBuild() {
    Node& window = page->AddChild("window", at::Fill(0, 232, 0, 210));
    window.Add<Clip>();
    bgContent = window.AddChild("bgContent", at::Fill());
    for (int order = 0; order < kDays - 1; ++order) {
        // Columns count from the centre: order 5 gives 5 % 3 - 1 = 1, which is 366 to the right.
        const float x = ToFloat(order % kDaysInRow - 1) * (kCellWidth + kGap);
        days[order] = BuildDay(*bgContent, order, InRow(order / kDaysInRow, x, kCellWidth));
    }
    days.back() = BuildDay(*bgContent, kDays - 1, InRow(kDays / kDaysInRow, 0, kWidth));

    // The second-reward button comes to rest on its right half.
    Node& tray = kit::Panel(*page, "tray", at::BottomBand(28, 180, 28), kit::Surface::Groove).node();
    kit::Words(tray, "hint", at::Fill(32, 12, 500, 12), kit::Prose(38).Left(), {"benefit reward", "second hint"});
    kit::Picture(tray, "firstGift", at::Right(-330, 2, 140, 140), "UI/box_close");
    kit::Picture(tray, "secondGift", at::Right(-190, 2, 140, 140), "UI/box1_close");
}

DailyRewardControl::Day DailyRewardControl::BuildDay(Node& parent, int order, const Placement& placement) {
    const bool isWide = order == kDays - 1;
    const Vec2 chest = isWide ? Vec2{-90, -36} : Vec2{0, 20};
    const float chestSide = isWide ? 250 : 210;

    Day day;
    Node& leaf = kit::Picture(parent, "day" + std::to_string(order), placement, "Benefit/leaf").node();
    day.todayMark = kit::Picture(leaf, "todayMark", at::Fill(), "Benefit/leaf_today").node();
    // Shares the chest's centre and is added before it, so the rays lie behind the chest.
    kit::Picture(*day.todayMark, "rays", at::Centre(chest.x, chest.y, 300, 300), "Kit/rays");
    day.todayMark->SetActive(false);
    kit::Words(leaf, "title", at::TopBand(14, 64, 70), kit::Outlined(46),
               {"benefit reward", "day", {std::to_string(order + 1)}});
    if (isWide) {
        kit::Picture(leaf, "gold", at::Left(150, -40, 190, 190), "Card/large_gold");
        kit::Picture(leaf, "diamonds", at::Right(-150, -40, 190, 190), "Card/large_diamond");
    }
    day.rewardCoffer =
        kit::IconButton(leaf, "rewardCoffer", at::Centre(chest.x, chest.y, chestSide, chestSide), "UI/chest0_closed");
    day.tickBoxBtn =
        kit::IconButton(leaf, "tickBoxBtn", isWide ? at::Centre(140, -42, 112, 112) : at::Centre(0, -134, 112, 112),
                        "UI/checkbox_normal");
    day.tickBoxBtn->SetDisabledTint(kWhite);
    return day;
}

}  // namespace wk
