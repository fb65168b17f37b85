// Pages that show pieces of the game out of context. Each file in gallery/ registers its own.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/core/ref.hpp"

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

// A button captioned with its name, for a script to press.
using GalleryKey = std::pair<const char*, Action>;
// One under another down the middle of a canvas, from below its top.
void AddKeyColumn(Node& canvas, std::span<const GalleryKey> keys);

}  // namespace wk::pilot
