// Pages that show pieces of the game out of context. Each file in gallery/ registers its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.hpp"

namespace wk::pilot {

// const GalleryPage page("cards", [](Node& root) { ... });
class GalleryPage {
public:
    // Fills the detached root of a scene, which replaces the one that start-up ends in. The managers are running.
    using Builder = std::function<void(Node& root)>;

    GalleryPage(std::string name, Builder build);

    static std::vector<std::string> Names();
    static void Open(const std::string& name);
};

}  // namespace wk::pilot
