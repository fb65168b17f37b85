/*
 * Builds the language dialog as a grid of two columns, with a height that counts only the
 * available languages. Each listed language still gets a button, hidden if unavailable, so that an
 * index into languageBtns is also one into listLanguage, as the click and highlight code expects.
 */
#include <algorithm>
#include <ranges>

#include "foundation/text/language_manager.hpp"
#include "ui/kit/kit.hpp"
#include "ui/settings/language_dialog.hpp"
#include "ui/widgets/grid_control_size.hpp"

namespace wk {

namespace {

constexpr float kButtonHeight = 124;
constexpr float kRowSpace = 30;
constexpr int kAbove = 44;
constexpr float kFrameRoom = 300;  // the ribbon, the rims and the paper's margin below the grid

}  // namespace

void LanguageDialog::OnBuild() {
    // Only the languages that the game speaks are offered.
    const auto spoken = static_cast<int>(std::ranges::count_if(
        std::views::iota(0, static_cast<int>(std::ssize(LanguageManager::listLanguage))), IsAvailable));
    // Rounds up, so an odd last button gets its own row: 5 languages make 3 rows.
    const float rows = ToFloat((spoken + 1) / 2);
    // The last row has no gap below it, hence the subtraction. Three rows give 300 + 44 + 3 * 154
    // - 30 = 776.
    const float height = kFrameRoom + ToFloat(kAbove) + rows * (kButtonHeight + kRowSpace) - kRowSpace;
    Node& body = BuildFrame("LanguageDialog", {1060, height}, {.title = {"setting", "language"}}).body;
    Node& grid = body.AddChild("contentLanguage", at::TopBand(0, 0).Pivot(0.5f, 1));
    auto& contentLanguage = grid.Add<GridControlSize>();
    contentLanguage.numberOfItemInRow = 2;
    contentLanguage.heightItem = kButtonHeight;
    contentLanguage.spaceOfRow = kRowSpace;
    contentLanguage.topDistance = kAbove;
    contentLanguage.isAlignmentCenter = true;
    // The columns are centred at 0.26 and 0.26 + 0.48 = 0.74, evenly about the middle.
    contentLanguage.anchorsLeft = 0.26f;
    contentLanguage.anchorsSpace = 0.48f;

    for (int order = 0; order < std::ssize(LanguageManager::listLanguage); ++order) {
        const std::string name(LanguageManager::listLanguage[order]);
        KitButton& button = kit::IconButton(grid, name, at::Top(0, 0, 430, kButtonHeight), "UI/button_blue");
        button.SetTone(ButtonTone::Blue);
        button.node().SetActive(IsAvailable(order));
        // An unavailable language uses the shared picture, so it needs no flag of its own.
        const std::string flag = IsAvailable(order) ? "Flags/" + name : "Flags/later";
        button.icon = kit::Picture(button.node(), "flag", at::Left(72, 6, 92, 68), flag);
        // Each name is in its own language, whatever the player's.
        kit::Label(button.node(), "label", at::Fill(128, 6, 20, 18), kit::Outlined(46))
            .SetLiteral(LanguageManager::listRealName[order]);
        languageBtns.push_back(button);
    }
    contentLanguage.ResetAllItems();
    // Needs at least one button. The mark starts on the first, reaching 15 beyond its edges, until
    // a language change moves it.
    highlightLanguageBtn =
        kit::Picture(languageBtns.front()->node(), "highlightLanguageBtn", at::Fill(-15), "Flags/chosen").node();
}

}  // namespace wk
