/*
 * Builds the soldier tab: a tool strip with the multiplier buttons, a list with one row for each
 * kind, and a separate message for when no soldiers are unlocked. Rows are created once here;
 * InitPanel later assigns kinds to them and hides the spare ones.
 */
#include <fmt/format.h>

#include "battle/barrack/soldiers_upgrade_display.hpp"
#include "city/mine/panel_upgrade_control.hpp"
#include "foundation/assets/load_source.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kToolsHeight = 128;
constexpr float kRowGap = 20;

}  // namespace

void SoldiersUpgradeDisplay::OnBuild() {
    panelSoliderUpgrade = node().AddChild("panelSoliderUpgrade", at::Fill());
    Node& tools =
        kit::Panel(*panelSoliderUpgrade, "tools", at::TopBand(14, kToolsHeight, 20), kit::Surface::Groove).node();
    kit::Words(tools, "caption", at::Left(200, 0, 340, 100), kit::Ink(38).Wrapped(), {"barrack", "multiplier"});
    for (int i = 0; i < std::ssize(multipleUpgradeBtn); ++i) {
        // The caption reads the same coefficient table, at the same index, that the purchase uses,
        // so label and amount agree.
        const std::string caption = fmt::format("x{}", PanelUpgradeControl::multipleUpgradeCoeff[i]);
        // Steps of 156 with buttons 146 wide leave gaps of 10; the offsets run -556, -400, -244
        // and -88.
        const Placement place = at::Right(-556 + ToFloat(i) * 156, -2, 146, 100);
        multipleUpgradeBtn[i] = kit::IconButton(tools, caption, place, "UI/button_blue");
        kit::Label(multipleUpgradeBtn[i]->node(), "label", at::Fill(8, 4, 8, 14), kit::Outlined(44), caption);
    }
    content = kit::List(*panelSoliderUpgrade, "content", at::Fill(8, kToolsHeight + 28, 8, 8), kRowGap);
    for (int row = 0; row < kKinds; ++row) {
        listSolidersUpgrade[row] =
            content->content->AddChild(fmt::format("row{}", row), at::TopBand(0, SoliderUpgradeView::kHeight))
                .Add<SoliderUpgradeView>();
    }

    // Placed beside the main panel, not inside it, so that InitPanel can show one while hiding the
    // other.
    noSoliderUpgradeObj = node().AddChild("noSoliderUpgradeObj", at::Fill());
    Image& recruit = kit::Picture(*noSoliderUpgradeObj, "silhouette", at::Centre(0, 220, 420, 420));
    recruit.sprite = LoadSource::AvaSoliders(0);
    recruit.color = LoadSource::grayColor;
    kit::Words(*noSoliderUpgradeObj, "message", at::Centre(0, -160, 900, 300), kit::Prose(46).Wrapped(),
               {"barrack", "no soldiers"});
}

}  // namespace wk
