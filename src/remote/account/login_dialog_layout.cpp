/*
 * Builds the node tree of the account dialog: a frame whose body holds two pages laid over each
 * other, one for guests and one for linked accounts, with the id line in the footer. The
 * references stored here are what OnCreate attaches click handlers to and what SetupDialog shows
 * or hides, so building has to come first.
 */
#include "remote/account/login_dialog.hpp"

namespace wk {
namespace {

constexpr Placement kPicture = at::Top(0, -190, 440, 330);
constexpr Placement kContent = at::TopBand(360, 190, 50);

// Stacked from the foot of the paper.
KitButton& WideButton(Node& page, std::string name, int row, ButtonTone tone, std::string word) {
    // Rows are 150 apart and buttons 130 high, which leaves a gap of 20. Row 0 sits at 100, row 1
    // at 250 and row 2 at 400.
    const Placement place = at::Bottom(0, 100 + 150 * ToFloat(row), 660, 130);
    return kit::TextButton(page, std::move(name), place, tone, {"login", std::move(word)});
}

}  // namespace

void LoginDialog::OnBuild() {
    const auto frame = BuildFrame("LoginDialog", {1060, 1380}, {.title = {"login", "login title"}, .footer = 60});
    BuildGuestModePanel(frame.body);
    BuildNonGuestModePanel(frame.body);
    idText = kit::Label(frame.footer, "idText", at::Centre(0, -4, 600, 56), kit::Outlined(38).Tinted(palette::kSky));
}

void LoginDialog::BuildGuestModePanel(Node& paper) {
    Node& page = paper.AddChild("guestModePanel", at::Fill());
    guestModePanel = page;
    kit::Picture(page, "picture", kPicture, "Account/unlinked");
    kit::Words(page, "content", kContent, kit::Prose(), {"login", "guest content"});
    Node& tray = kit::Panel(page, "tray", at::TopBand(570, 260, 40), kit::Surface::Groove).node();
    rewards = tray.AddChild("rewards", at::Fill(16, 36, 16, 36)).Add<RewardsView>();
    linkFbBtn = WideButton(page, "linkFbBtn", 1, ButtonTone::Green, "link");
    // Only Apple's devices offer this one, in the other provider's place.
    linkAppleBtn = WideButton(page, "linkAppleBtn", 1, ButtonTone::Gray, "link");
    // Shares row 1 with linkFbBtn, so the two would overlap if both were active.
    linkAppleBtn->SetActive(false);
    guestLogoutBtn = WideButton(page, "guestLogoutBtn", 0, ButtonTone::Red, "log out");
}

void LoginDialog::BuildNonGuestModePanel(Node& paper) {
    Node& page = paper.AddChild("nonGuestModePanel", at::Fill());
    nonGuestModePanel = page;
    kit::Picture(page, "picture", at::Top(0, -240, 540, 405), "Account/linked");
    kit::Words(page, "content", at::TopBand(460, 200, 50), kit::Prose(), {"login", "linked content"});
    saveDataBtn = WideButton(page, "saveDataBtn", 2, ButtonTone::Green, "save now");
    refreshDataBtn = WideButton(page, "refreshDataBtn", 1, ButtonTone::Red, "start over");
    nonGuestLogoutBtn = WideButton(page, "nonGuestLogoutBtn", 0, ButtonTone::Blue, "log out");
}

}  // namespace wk
