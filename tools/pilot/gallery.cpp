/*
 * Keeps a table of named page builders, filled as pages are constructed, and opens one by building
 * its nodes under a fresh root that then replaces the current scene.
 */
#include "pilot/gallery.hpp"

#include <map>

#include "engine/core/stage.hpp"
#include "story/video/video_player_manager.hpp"
#include "ui/kit/kit.hpp"

namespace wk::pilot {
namespace {

// Made on first use, since pages at namespace scope in other files may be constructed before this
// file's own globals.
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
    // The map keeps the names in alphabetical order.
    for (const auto& [name, build] : Pages()) names.push_back(name);
    return names;
}

void GalleryPage::Open(const std::string& name) {
    VideoPlayerManager::Instance->DeactiveLoadPanel();
    auto root = std::make_unique<Node>("Gallery");
    // An unknown name throws here, before the scene is replaced.
    Pages().at(name)(*root);
    Stage::Current().ReplaceScene(std::move(root));
}

void AddKeyColumn(Node& canvas, std::span<const GalleryKey> keys) {
    float y = -360;
    for (const auto& [name, action] : keys) {
        KitButton& key = kit::TextButton(canvas, name, at::Top(0, y, 600, 140), ButtonTone::Blue);
        kit::Label(key.node(), "caption", at::Fill(0, 0, 0, 14), kit::Outlined(52)).SetLiteral(name);
        key.onClick.AddUnowned(action);
        // Buttons are 140 high, so steps of 160 leave gaps of 20: -360, -520, -680.
        y -= 160;
    }
}

}  // namespace wk::pilot
