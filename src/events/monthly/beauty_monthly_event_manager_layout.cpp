/*
 * Builds the monthly event's screen and fills the references that the manager's other methods use
 * without checking them. The upper part holds the companion, the countdown and the progress bar
 * with its rewards; the lower part holds one row for each mission slot. Texts that depend on the
 * window get placeholders here, which UpdatePanel replaces.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/text.hpp"
#include "events/monthly/beauty_monthly_event_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "missions/views/mission_row.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kShowHeight = 640;  // the companion, the countdown and the progress
constexpr float kBarWidth = 760;

}  // namespace

void BeautyMonthlyEventManager::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"beauty monthly event", "title"}});
    Node& page = frame.body.AddChild("page", at::Fill(0, 20, 0, 20));
    // Offsets go to the centre, so half the height, -320, puts the top edge at the page's top.
    Node& show = page.AddChild("show", at::Top(0, -kShowHeight / 2, 1160, kShowHeight));
    canvasUI = show.AddChild("canvasUI", at::Fill());
    // Ends 180 above the bottom, where the progress band begins.
    kit::Picture(*canvasUI, "backdrop", at::Fill(0, 0, 0, 180), "MonthlyEvent/backdrop");
    beautyModelTrans = show.AddChild("beautyModelTrans", at::BottomLeft(260, 190, 0, 0));

    Node& info = canvasUI->AddChild("info", at::Right(-300, 90, 560, 380));
    kit::Panel(info, "plate", at::Fill(), kit::Surface::Row);
    kit::Words(info, "caption", at::Top(0, -50, 500, 60), kit::Ink(42), {"beauty monthly event", "window"});
    resetTimeText = kit::Words(info, "resetTimeText", at::Top(0, -115, 500, 56), kit::Ink(40),
                               {"reward", "until end event", {"00:00:00"}});
    nextBeautyBtn = kit::TextButton(info, "nextBeautyBtn", at::Bottom(0, 150, 480, 110), ButtonTone::Blue);
    // The button's own label, so setting the companion's name later changes the button's text.
    nextBeautyNameText = nextBeautyBtn->label;
    nextBeautyNameText->SetText("beauty monthly event", "next beauty", {""});
    kit::Words(info, "nextHint", at::Bottom(0, 50, 500, 50), kit::Ink(32), {"beauty monthly event", "next hint"});

    Node& progress = canvasUI->AddChild("progress", at::Bottom(0, 90, 1160, 180));
    kit::Panel(progress, "plate", at::Fill(), kit::Surface::Row);
    progressBarImage = kit::Bar(progress, "progressBarImage", at::Left(70 + kBarWidth / 2, 0, kBarWidth, 40));
    for (int step = 0; step < kProgressSteps; ++step) {
        // Each chest stands where the bar ends once its missions are claimed. With five slots they
        // are at 222, 374, 526 and 678; the full bar ends at 830, and the companion's portrait
        // beyond it stands for the fifth.
        const float x = 70 + kBarWidth * static_cast<float>(step + 1) / kSlots;
        points[step] = kit::IconButton(progress, fmt::format("points{}", step), at::Left(x, 10, 120, 120),
                                       step + 1 < kProgressSteps ? "MonthlyEvent/chest" : "MonthlyEvent/chest_big");
        kit::Label(progress, fmt::format("count{}", step), at::Left(x, -70, 80, 44), kit::Ink(34),
                   std::to_string(step + 1));
    }
    rewardBeautyBtn = kit::IconButton(progress, "rewardBeautyBtn", at::Right(-110, 0, 170, 170), "MonthlyEvent/frame");
    // Points icon at the inner portrait, so that UpdatePanel's change of sprite leaves the frame
    // alone.
    rewardBeautyBtn->icon = kit::Picture(rewardBeautyBtn->node(), "portrait", at::Fill(14));
    kit::Picture(rewardBeautyBtn->node(), "ring", at::Fill(), "MonthlyEvent/frame_ring");

    // Spread over the list, so that a taller screen leaves no empty foot.
    Node& list = page.AddChild("list", at::Fill(0, kShowHeight + 20, 0, 0));
    for (int slot = 0; slot < kSlots; ++slot) {
        // The middle of the slot's equal share, counted from the top: 0.9 for slot 0, then 0.7,
        // down to 0.1 for slot 4.
        const float middle = 1 - (ToFloat(slot) + 0.5f) / kSlots;
        Node& row =
            list.AddChild(fmt::format("mission{}", slot), at::Anchor({0.5f, middle}, 0, 0, 1100, MissionRow::kHeight));
        missionElements[slot] = row.Add<MissionRow>(LoadSource::Box);
    }
}

}  // namespace wk
