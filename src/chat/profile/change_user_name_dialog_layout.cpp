/*
 * Builds the rename dialog: the rules, the input field, a line for refusals and two footer buttons
 * that share one place.
 */
#include "chat/connection/chat_message.hpp"
#include "chat/profile/change_user_name_dialog.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void ChangeUserNameDialog::OnBuild() {
    const auto frame =
        BuildFrame("ChangeUserNameDialog", {1040, 820}, {.title = {"user profile", "rename title"}, .footer = 190});
    kit::Words(frame.body, "rulesText", at::TopBand(40, 110, 50), kit::Prose(40), {"user profile", "rename rules"});
    nameInputField =
        kit::Field(frame.body, "nameInputField", at::Top(0, -250, 780, 124), {"user profile", "name hint"});
    nameInputField->characterLimit = static_cast<int>(chat_wire::kNameMax);
    // Starts without words; ShowRefusal fills it in and SetupDialog hides it at each opening.
    checkNameText =
        kit::Words(frame.body, "checkNameText", at::BottomBand(18, 100, 50), kit::Prose(38).Tinted(palette::kDarkRed));
    // Both buttons sit at the footer's centre, so UpdateChangeNameBtn must show one and hide the
    // other. It also replaces the "1" with the real count.
    freeBtn = kit::TextButton(frame.footer, "freeBtn", at::Centre(0, 0, 440, 140), ButtonTone::Green,
                              {"user profile", "free change", {"1"}});
    diamondBtn = kit::PriceButton(frame.footer, "diamondBtn", at::Centre(0, 0, 440, 156), ButtonTone::Blue,
                                  "Card/small_diamond");
}

}  // namespace wk
