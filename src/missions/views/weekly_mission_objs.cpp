/*
 * Builds the weekly tab, a banner with the coffers above a scrolling list of missions, and orders
 * that list by progress. Sorting reads the state off the rows themselves, so their bars and
 * buttons have to be up to date before it; MissionDialog asks for it at each opening.
 */
#include "missions/views/weekly_mission_objs.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "foundation/assets/load_source.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void WeeklyMissionObjs::OnBuild() {
    Node& banner = kit::Picture(node(), "banner", at::Top(0, -226, 1020, 400), "Daily/depot").node();
    kit::Words(banner, "title", at::TopLeft(276, -60, 480, 70), kit::Outlined(52).Left(),
               {"mission", "weekly coffers"});
    timeResetText = kit::Words(banner, "timeResetText", at::TopRight(-266, -62, 460, 60),
                               kit::Outlined(36).Right().Tinted(palette::kGold));
    for (int order = 0; order < std::ssize(rewardCoffer); ++order) {
        // Coffers stand 240 apart: order 0 at 150, order 1 at 390, order 2 at 630. Their captions
        // count from 1.
        const Placement place =
            at::BottomLeft(150 + 240 * ToFloat(order), 152, ChestButton::kSize.x, ChestButton::kSize.y);
        const TextData caption{"mission", "coffer week", {std::to_string(order + 1)}};
        rewardCoffer[order] = banner.AddChild(fmt::format("coffer{}", order), place).Add<ChestButton>(caption);
    }

    Node& content = *kit::List(node(), "weeklyMissionContent", at::Fill(24, 446, 24, 32)).content;
    for (int order = 0; order < std::ssize(weeklyMissionElement); ++order) {
        Node& row = content.AddChild(fmt::format("weekly{}", order), at::TopBand(0, MissionRow::kHeight));
        weeklyMissionElement[order] = row.Add<MissionRow>(LoadSource::Box);
    }
}

void WeeklyMissionObjs::SetCoeffImage(int cofferOrder, CofferImage imageOrder) const {
    rewardCoffer[cofferOrder]->SetPicture(LoadSource::Box1(imageOrder));
}

void WeeklyMissionObjs::SortListElements() const {
    std::array<int, WeeklyMissionData::kMissionCount> orders;
    std::iota(orders.begin(), orders.end(), 0);
    // The keys compare from the largest down: bar, then a button that can be tapped, then the
    // lower order, since -2 is greater than -5. If 2, 3 and 5 are full and 3 is received, they
    // come out as 2, 5, 3. The order in the key also settles ties, which this sort does not keep
    // stable.
    std::ranges::sort(orders, std::greater(), [this](int order) {
        const MissionRow& row = *weeklyMissionElement[order];
        return std::tuple(row.progress->fill->fillAmount, row.activeBtn->IsInteractable(), -order);
    });
    // Sending each node to the end in turn leaves them in sorted order. The array itself is
    // untouched, so an index still means the mission's order.
    for (const int order : orders) weeklyMissionElement[order]->node().SetAsLastSibling();
}

}  // namespace wk
