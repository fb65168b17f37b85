// The story video, from the start.
#include "pilot/gallery.hpp"
#include "story/video/video_player_manager.hpp"

namespace wk::pilot {
namespace {

const GalleryPage page("story", [](Node&) { VideoPlayerManager::Instance->StoryVideo({}); });

}  // namespace
}  // namespace wk::pilot
