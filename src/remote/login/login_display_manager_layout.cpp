/*
 * Builds the login scene over the title art: the sign-in choices, the update notice and the
 * developers' test login. The first two start hidden until LoginDisplayManager's ShowChoices or
 * ActionOnHaveUpdateVer shows them. OnCreate binds the buttons and relies on the references filled
 * here.
 */
#include "foundation/scenes/title_art.hpp"
#include "remote/login/login_display_manager.hpp"

namespace wk {
namespace {

KitButton& ChoiceButton(Node& list, std::string name, float y, ButtonTone tone, std::string_view icon, TextData label) {
    KitButton& button = kit::TextButton(list, std::move(name), at::Bottom(0, y, 820, 150), tone, std::move(label));
    // The label starts 170 from the left edge, which leaves that end of the button to the icon.
    button.label->node().placement = at::Fill(170, 14, 60, 26);
    kit::Picture(button.node(), "icon", at::Left(96, 8, 110, 110), icon);
    return button;
}

}  // namespace

void LoginDisplayManager::OnBuild() {
    AddTitleBackdrop(node());
    Node& canvas = kit::ScreenCanvas(node(), "Login", Layer::SceneInterface);
    BuildLoginPanel(canvas);
    BuildUpdatePanel(canvas);
    BuildTestLoginPanel(canvas);
}

void LoginDisplayManager::BuildLoginPanel(Node& canvas) {
    Node& panel = kit::Panel(canvas, "loginPanel", at::Bottom(0, 390, 960, 480), kit::Surface::Dialog).node();
    loginPanel = panel;
    // The rows stand at 330 and 150, so they are 180 apart, and buttons 150 high leave a gap of
    // 30.
    fbLoginBtn = ChoiceButton(panel, "fbLoginBtn", 330, ButtonTone::Blue, "Account/key", {"login", "sign in"});
    guestLoginBtn = ChoiceButton(panel, "guestLoginBtn", 150, ButtonTone::Green, "Account/guest", {"login", "guest"});
    // Only Apple's devices offer this one, in the other provider's place.
    appleLoginBtn = ChoiceButton(panel, "appleLoginBtn", 330, ButtonTone::Gray, "Account/key", {"login", "sign in"});
    // It has the same place and size as fbLoginBtn, so whoever shows it must hide that one.
    appleLoginBtn->SetActive(false);

    // A child of loginPanel, so it disappears with it when ShowStatus hides the choices.
    noticePanel = kit::Panel(panel, "noticePanel", at::Top(0, 150, 1060, 250), kit::Surface::Bubble).node();
    noticeText = kit::Words(*noticePanel, "noticeText", at::Fill(44, 24, 44, 30), kit::Prose(40));
    panel.SetActive(false);
}

void LoginDisplayManager::BuildUpdatePanel(Node& canvas) {
    const auto frame =
        kit::FrameDialog(canvas, "updatePanel", {1040, 940}, {.title = {"login", "update title"}, .footer = 170});
    updatePanel = frame.root;
    updatePanel->placement.position.y = -280;
    // CheckIE ends at this notice, and closing it would leave the player with nothing to press, so
    // the update button is the only one.
    frame.closeButton.SetActive(false);
    kit::Picture(frame.body, "picture", at::Top(0, -190, 420, 320), "Account/update");
    updateText = kit::Words(frame.body, "updateText", at::BottomBand(24, 250, 50), kit::Prose());
    updateGameBtn = kit::TextButton(frame.footer, "updateGameBtn", at::Centre(0, 0, 480, 124), ButtonTone::Green,
                                    {"login", "update"});
    updatePanel->SetActive(false);
}

// For developers, so it is not translated.
void LoginDisplayManager::BuildTestLoginPanel(Node& canvas) {
    // Left active here, since OnCreate shows or hides it by developer mode. TestSignInIE takes the
    // id from the field and the kind of record from the toggle.
    Node& panel = kit::Panel(canvas, "testLoginPanel", at::Centre(0, 120, 1060, 320), kit::Surface::Steel).node();
    testLoginPanel = panel;
    inputFieldId = kit::Field(panel, "inputFieldId", at::Top(0, -90, 960, 110));
    isRealUserToggle = kit::Checkbox(panel, "isRealUserToggle", at::BottomLeft(100, 96));
    kit::Label(panel, "toggleLabel", at::BottomLeft(360, 96, 400, 70), kit::Outlined(42).Left(), "Real user");
    loginTestBtn = kit::TextButton(panel, "loginTestBtn", at::BottomRight(-240, 96, 380, 120), ButtonTone::Gold,
                                   {"login", "sign in"});
}

}  // namespace wk
