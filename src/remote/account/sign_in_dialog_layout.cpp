/*
 * Builds the sign-in sheet, with the picture, introduction, fields, toggle and hint on the paper
 * and the submit button in the footer. OnCreate relies on the references stored here when it
 * connects the handlers.
 */
#include "remote/account/sign_in_dialog.hpp"

namespace wk {
namespace {

constexpr int kNameLength = 32;
constexpr int kPassphraseLength = 64;

}  // namespace

void SignInDialog::OnBuild() {
    const auto frame = BuildFrame("SignInDialog", {1060, 1100}, {.title = {"login", "sheet title"}, .footer = 170});
    Node& paper = frame.body;
    kit::Picture(paper, "picture", at::TopLeft(140, -140, 190, 190), "Account/key");
    kit::Words(paper, "introText", at::TopRight(-380, -140, 680, 230), kit::Prose(38).Left(), {"login", "sheet intro"});

    nameField = kit::Field(paper, "nameField", at::TopBand(280, 116, 44), {"login", "name"});
    nameField->characterLimit = kNameLength;
    passphraseField = kit::Field(paper, "passphraseField", at::TopBand(416, 116, 44), {"login", "passphrase"});
    passphraseField->characterLimit = kPassphraseLength;
    // Starts masked, in step with the toggle, which Reset turns off before each opening.
    passphraseField->isPassword = true;
    showToggle = kit::Checkbox(paper, "showToggle", at::TopLeft(90, -604));
    kit::Words(paper, "showText", at::TopLeft(530, -604, 750, 60), kit::Ink(38).Left(), {"login", "show passphrase"});
    // Has no words yet: Submit fills them in with the minimum passphrase length when it refuses an
    // entry.
    hintText = kit::Words(paper, "hintText", at::BottomBand(20, 100, 44), kit::Prose(36).Tinted(palette::kDarkRed));

    submitBtn =
        kit::TextButton(frame.footer, "submitBtn", at::Centre(0, 0, 480, 124), ButtonTone::Green, {"UI", "continue"});
}

}  // namespace wk
