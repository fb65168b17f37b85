#include "ui/widgets/gray_panel.hpp"

#include "foundation/scenes/load_scene_manager.hpp"
#include "ui/kit/basics.hpp"

namespace wk {

void GrayPanel::OnBuild() {
    constexpr int kBehindTheGuide = -1;
    panel = kit::Shade(kit::ScreenCanvas(node(), "dimmer", Layer::Tutorial, kBehindTheGuide), "panel").node();
    panel->SetActive(false);
}

void GrayPanel::OnCreate() {
    // The guide goes with the scene, and would leave the screen dark.
    LoadSceneManager::BeforeExitScene.Add(this, [this] { panel->SetActive(false); });
}

}  // namespace wk
