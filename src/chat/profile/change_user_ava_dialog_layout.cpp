/*
 * Builds the avatar dialog: a two-column grid of framed pictures, with the confirm button in the
 * footer. The frame's height follows from the number of avatars.
 */
#include "chat/profile/change_user_ava_dialog.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr int kColumns = 2;
constexpr float kCell = 300;

}  // namespace

void ChangeUserAvaDialog::OnBuild() {
    // Rounds up so that an odd last avatar gets its own row: 5 avatars give (5 + 1) / 2 = 3.
    constexpr int kRows = (LoadSource::AvaCount + kColumns - 1) / kColumns;
    const auto frame = BuildFrame("ChangeUserAvaDialog", {1040, 260 + kRows * kCell + 190},
                                  {.title = {"user profile", "avatar title"}, .footer = 190});
    for (int avaId = 0; avaId < LoadSource::AvaCount; ++avaId) {
        // Centres the columns on zero: with two of them, x is -150 or 150. Avatar 3 sits in row 1,
        // at y = -60 - 150 - 300 = -510.
        const float x = (ToFloat(avaId % kColumns) - (kColumns - 1) / 2.0f) * kCell;
        const float y = -60 - kCell / 2 - ToFloat(avaId / kColumns) * kCell;
        KitButton& button = kit::IconButton(frame.body, "avaBtn" + std::to_string(avaId), at::Top(x, y, 250, 250),
                                            "Overlay/avatar_frame");
        kit::Picture(button.node(), "ava", at::Fill(18), "Avatar/avatar" + std::to_string(avaId));
        avaBtn[static_cast<std::size_t>(avaId)] = button;
    }
    changeAvaBtn = kit::TextButton(frame.footer, "changeAvaBtn", at::Centre(0, 0, 440, 140), ButtonTone::Green,
                                   {"user profile", "confirm"});
}

}  // namespace wk
