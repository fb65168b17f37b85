#include "pilot/gallery.hpp"

#include <map>

#include "engine/core/stage.hpp"
#include "story/video/video_player_manager.hpp"

namespace wk::pilot {
namespace {

std::map<std::string, GalleryPage::Builder>& Pages() {
    static std::map<std::string, GalleryPage::Builder> pages;
    return pages;
}

}  // namespace

GalleryPage::GalleryPage(std::string name, Builder build) {
    Require(Pages().emplace(std::move(name), std::move(build)).second, "two gallery pages have the same name");
}

std::vector<std::string> GalleryPage::Names() {
    std::vector<std::string> names;
    for (const auto& [name, build] : Pages()) names.push_back(name);
    return names;
}

void GalleryPage::Open(const std::string& name) {
    VideoPlayerManager::Instance->DeactiveLoadPanel();
    auto root = std::make_unique<Node>("Gallery");
    Pages().at(name)(*root);
    Stage::Current().ReplaceScene(std::move(root));
}

}  // namespace wk::pilot
