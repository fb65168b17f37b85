/*
 * Builds the dialog's frame and a scrolling list with one banner for each event, and stores the
 * parts in the dialog's fields. Names, art and fields are joined by position alone. Countdown,
 * button action and visibility are left for InitEventsDialog to set.
 */
#include "engine/widgets/scroll_view.hpp"
#include "events/dialog/events_dialog.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr Vec2 kBanner{1000, 330};
constexpr std::array<std::string_view, EventsDialog::kBanners> kNames{
    "xDiamondBanner",           "noelPotionBanner",           "salePotionBanner",   "noelWheelBanner",
    "dailyMissionFridayBanner", "slotMachineWednesdayBanner", "beautyMonthlyBanner"};
// Must keep the order of kNames and Banners(): a swapped entry would put one event's picture and
// texts on another's banner.
constexpr std::array<std::string_view, EventsDialog::kBanners> kArt{
    "x_diamond", "noel_potion", "sale_potion", "noel_wheel", "daily_mission", "slot_machine", "beauty_monthly"};

EventsDialog::PackageObj BuildBanner(Node& list, int order) {
    // One art key gives three lookups: x_diamond yields the picture EventBanner/x_diamond and the
    // texts "name x_diamond" and "about x_diamond".
    const std::string art(kArt[order]);
    Node& obj = list.AddChild(std::string(kNames[order]), at::Centre(0, 0, kBanner.x, kBanner.y));
    kit::Picture(obj, "picture", at::Fill(), "EventBanner/" + art);
    kit::Words(obj, "name", at::TopLeft(330, -70, 620, 90).Pivot(0, 0.5f), kit::Outlined(56),
               {"events", "name " + art});
    kit::Words(obj, "about", at::TopLeft(330, -150, 620, 80).Pivot(0, 0.5f), kit::Outlined(36),
               {"events", "about " + art});
    Node& plate = kit::Panel(obj, "plate", at::BottomLeft(326, 30, 410, 72).Pivot(0, 0), kit::Surface::Pill).node();
    auto& timeText = kit::Words(plate, "timeText", at::Fill(16, 4, 16, 6), kit::Outlined(32).Tinted(palette::kGold),
                                {"reward", "until end event", {""}});
    auto& gotoBtn = kit::TextButton(obj, "gotoBtn", at::BottomRight(-24, 24, 220, 110).Pivot(1, 0), ButtonTone::Green,
                                    {"events", "go"});
    return {&obj, &timeText, &gotoBtn};
}

}  // namespace

void EventsDialog::OnBuild() {
    const auto frame = BuildFrame("EventsDialog", {1120, 1800}, {.title = {"events", "title"}});
    contentEvents = kit::List(frame.body, "contentEvents", at::Fill(20), 24);
    const auto banners = Banners();
    // Banners() returns pointers to the fields, so assigning through them fills the dialog itself.
    for (int order = 0; order < kBanners; ++order) *banners[order] = BuildBanner(*contentEvents->content, order);
    exitBtn = &frame.closeButton;
}

}  // namespace wk
