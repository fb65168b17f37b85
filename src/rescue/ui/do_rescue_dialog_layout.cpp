/*
 * Builds the dialog's nodes and fills the references that the logic half uses: one bar, button and
 * rest text for each track, then the energy cost and the start button in the footer.
 */
#include <fmt/format.h>

#include "rescue/ui/do_rescue_dialog.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kRowHeight = 110;
// Indexed by track. If the track count grew without a new icon here, the array would still
// compile, with a null pointer at its end.
constexpr std::array<const char*, DoRescueDialog::kTracks> kTrackIcons{"Rescue/track_tank", "Icon/gift", "Icon/star"};

}  // namespace

void DoRescueDialog::OnBuild() {
    const auto frame = BuildFrame("DoRescueDialog", {1040, 1260}, {.title = {"rescue", "title"}, .footer = 190});
    kit::Picture(frame.body, "picture", at::Top(0, -200, 470, 320), "Rescue/dialog_scene");
    kit::Words(frame.body, "message", at::Top(0, -440, 900, 120), kit::Prose(44), {"rescue", "message"});
    Node& tracks =
        kit::Panel(frame.body, "tracks", at::Top(0, -700, 920, kRowHeight * kTracks + 40), kit::Surface::Groove).node();
    for (int i = 0; i < kTracks; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // With a row height of 110 the rows sit at -68, -178 and -288.
        Node& row = tracks.AddChild(fmt::format("track{}", i), at::Top(0, -68 - kRowHeight * ToFloat(i), 880, 96));
        kit::Picture(row, "icon", at::Left(46, 0, 84, 84), kTrackIcons[at]);
        processImage[at] = kit::Bar(row, "processImage", at::Left(370, 0, 520, 64), BarTone::Gold);
        rewardBtn[at] =
            kit::TextButton(row, "rewardBtn", at::Right(-120, 0, 230, 96), ButtonTone::Green, {"rescue", "claim"});
        // Has the same place and size as the claim button, which works because UpdateRewardProcess
        // shows just one of them at a time.
        resetText[at] =
            kit::Words(row, "resetText", at::Right(-120, 0, 230, 96), kit::Ink(36), {"rescue", "resting", {""}});
    }
    Node& cost = kit::Panel(frame.footer, "energyCost", at::Left(200, 0, 300, 110), kit::Surface::Pill).node();
    kit::Picture(cost, "energyIcon", at::Left(56, 0, 84, 84), "Card/small_energy");
    loseEnergyText = kit::Label(cost, "loseEnergyText", at::Fill(104, 6, 20, 6), kit::Outlined(54));
    rescueBtn =
        kit::TextButton(frame.footer, "rescueBtn", at::Right(-330, 0, 520, 150), ButtonTone::Gold, {"rescue", "go"});
}

}  // namespace wk
