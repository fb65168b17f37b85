#include "rescue/scene/hero_rescue_scene.hpp"

#include <algorithm>

#include "engine/core/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/scenes/scene_name.hpp"
#include "rescue/map/map_template.hpp"
#include "rescue/scene/hero_rescue_manager.hpp"
#include "rescue/scene/rescue_world.hpp"
#include "rescue/ui/hero_rescue_ui_manager1.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr Color kSky = Color::Hex(0x8FD3E8);
// The play area sits a little low, clear of the buttons along the top.
constexpr Vec2 kPlayCentre{0, -0.6f};

// The whole width of the puzzle on any screen: a taller one sees more above and below it.
class RescueCamera : public Component {
    void OnLateUpdate() override {
        node().Get<Camera>()->size = std::max(Camera::kDefaultSize, Screen::CanvasSize().y / kPixelsPerUnit / 2);
    }
};

void AddCamera(Node& root) {
    Node& node = root.AddChild("Camera");
    node.GetOrAdd<Camera>().background = kSky;
    node.Add<RescueCamera>();
}

// A cave wall behind the puzzle, lit from the upper left, from edge to edge of any screen.
void AddBackdrop(Node& root) {
    Node& node = root.AddChild("backdrop");
    node.SetLocalPosition(kPlayCentre);
    Node& canvas = kit::WorldCanvas(node, "canvas", {}, OnLayer(Layer::Ground));
    kit::Picture(canvas, "sky", at::Centre(0, 0, 1400, 3200), "Rescue/backdrop");
}

void AddController(Node& root) {
    root.AddChild("RescueWorld").Add<RescueWorld>();
    Node& node = root.AddChild("HeroRescueManager");
    node.SetLocalPosition(kPlayCentre);
    node.Add<HeroRescueManager>();
}

}  // namespace

SceneDefinition HeroRescueScene() {
    SceneDefinition scene{Index(SceneName::HeroRescue), "HeroRescue", {}};
    scene.steps.push_back(AddCamera);
    scene.steps.push_back(AddBackdrop);
    // The controller picks the map before the interface first shows its number.
    scene.steps.push_back(AddController);
    scene.steps.push_back(Step<HeroRescueUIManager1>("HeroRescueUIManager1"));
    return scene;
}

}  // namespace wk
