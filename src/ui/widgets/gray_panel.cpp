#include "ui/widgets/gray_panel.hpp"

#include "foundation/scenes/load_scene_manager.hpp"
#include "ui/kit/basics.hpp"

namespace wk {

void GrayPanel::OnBuild() {
    constexpr int kBehindTheGuide = -1;
    constexpr Color kLightShade = Color::Hex(0x141C2C, 0.4f);  // what is talked about stays in sight
    panel =
        kit::Shade(kit::ScreenCanvas(node(), "dimmer", Layer::Tutorial, kBehindTheGuide), "panel", kLightShade).node();
    panel->SetActive(false);
}

void GrayPanel::OnCreate() {
    // The guide goes with the scene, and would leave the screen dark.
    LoadSceneManager::BeforeExitScene.Add(this, [this] { panel->SetActive(false); });
}

}  // namespace wk
