// The panel of a change of scene, fading in.
#include "foundation/scenes/load_scene_manager.hpp"
#include "pilot/gallery.hpp"

namespace wk::pilot {
namespace {

const GalleryPage page("loading", [](Node&) { LoadSceneManager::LoadScene(SceneName::LoadScene, true); });

}  // namespace
}  // namespace wk::pilot
