#include "foundation/text/language_manager.hpp"
#include "ui/kit/kit.hpp"
#include "ui/settings/language_dialog.hpp"
#include "ui/widgets/grid_control_size.hpp"

namespace wk {

void LanguageDialog::OnBuild() {
    Node& body = BuildFrame("LanguageDialog", {1060, 1420}, {.title = {"setting", "language"}}).body;
    Node& grid = body.AddChild("contentLanguage", at::TopBand(0, 0).Pivot(0.5f, 1));
    auto& contentLanguage = grid.Add<GridControlSize>();
    contentLanguage.numberOfItemInRow = 2;
    contentLanguage.heightItem = 124;
    contentLanguage.spaceOfRow = 30;
    contentLanguage.topDistance = 44;
    contentLanguage.anchorsLeft = 0.26f;
    contentLanguage.anchorsSpace = 0.48f;

    for (int order = 0; order < std::ssize(LanguageManager::listLanguage); ++order) {
        const std::string name(LanguageManager::listLanguage[order]);
        KitButton& button = kit::IconButton(grid, name, at::Top(0, 0, 430, 124), "UI/button_blue");
        button.SetTone(IsAvailable(order) ? ButtonTone::Blue : ButtonTone::Gray);
        const std::string flag = IsAvailable(order) ? "Flags/" + name : "Flags/later";
        button.icon = kit::Picture(button.node(), "flag", at::Left(72, 6, 92, 68), flag);
        // Each name is in its own language, whatever the player's.
        kit::Label(button.node(), "label", at::Fill(128, 6, 20, 18), kit::Outlined(46))
            .SetLiteral(LanguageManager::listRealName[order]);
        languageBtns.push_back(button);
    }
    contentLanguage.ResetAllItems();
    highlightLanguageBtn =
        kit::Picture(languageBtns.front()->node(), "highlightLanguageBtn", at::Fill(-15), "Flags/chosen").node();
}

}  // namespace wk
