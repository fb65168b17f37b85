/*
 * Describes the companions' scene as an ordered list of build steps, and loads it with a reason
 * that tells the list panel whether to run the gift guide. The camera, backdrops, music and panel
 * manager are added ahead of the panels, because the panels call on the backdrops and the manager
 * when they are shown.
 */
#include "companions/scene/beauty_scene.hpp"

#include "companions/dates/date_beauty_panel.hpp"
#include "companions/scene/background_beauty_manager.hpp"
#include "companions/scene/full_size_panel_beauty_scene_manager.hpp"
#include "companions/scene/list_beauties_panel.hpp"
#include "companions/scene/music_beauty.hpp"
#include "companions/scene/preview_beauty_panel.hpp"
#include "engine/core/camera.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/scenes/scene_name.hpp"

namespace wk {
namespace {

constexpr Color kDusk = Color::Hex(0x784828);

void AddCamera(Node& root) { root.AddChild("Camera").GetOrAdd<Camera>().background = kDusk; }

}  // namespace

SceneDefinition BeautyScene() {
    SceneDefinition scene{Index(SceneName::BeautyScene), "BeautyScene", {}};
    scene.steps.push_back(AddCamera);
    scene.steps.push_back(Step<BackgroundBeautyManager>("BackgroundBeautyManager"));
    scene.steps.push_back(Step<MusicBeauty>("MusicBeauty"));
    scene.steps.push_back(Step<FullSizePanelBeautySceneManager>("Panels"));
    // The list first: closing it leaves the scene.
    scene.steps.push_back(PanelStep<ListBeautiesPanel>("ListBeautiesPanel"));
    scene.steps.push_back(PanelStep<PreviewBeautyPanel>("PreviewBeautyPanel"));
    scene.steps.push_back(PanelStep<DateBeautyPanel>("DateBeautyPanel"));
    return scene;
}

void LoadBeautyScene() {
    const std::string_view reason =
        isGiftGuideNext ? FullSizePanelBeautySceneManager::giftBeautyRS : LoadSceneManager::DefaultReason;
    // The flag serves a single entry. Cleared here, it leaves the next visit with the default
    // reason unless it has been set again.
    isGiftGuideNext = false;
    LoadSceneManager::LoadScene(SceneName::BeautyScene, true, {}, reason);
}

}  // namespace wk
