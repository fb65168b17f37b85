#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/scenes/title_art.hpp"
#include "ui/kit/basics.hpp"

namespace wk {

void LoadSceneManager::OnBuild() {
    Node& panel = kit::ScreenCanvas(node(), "loadScenePanel", Layer::Loading);
    loadScenePanel = panel;

    // All that shows of a change without a fade.
    Node& bg = kit::Shade(panel, "bg", Color::Hex(0x0E1220)).node();
    kit::Picture(bg, "crest", at::Centre(), "Title/crest");

    for (Image* piece : AddTitleArt(panel)) faded.push_back(piece);
    // Both fit behind the status plate, which start-up shows at the same time.
    loadingEffect = kit::Picture(panel, "loadingEffect", at::Bottom(0, 204, 130, 130));
    loadingText = kit::Label(panel, "loadingText", at::Bottom(0, 106, 600, 70), kit::Outlined(56));
    faded.insert(faded.end(), {loadingEffect, loadingText});
    versionText = kit::Label(panel, "versionText", at::BottomRight(-280, 44, 500, 44),
                             kit::Outlined(30).Right().Tinted(palette::kGrey));
}

}  // namespace wk
