// What the steps of the bake produce. Pictures are only promised here, and drawn when the cache lacks them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/image.hpp"

namespace wk::bake {

struct Picture {
    std::string path;              // the resource path; frame N of a sheet is "<sheet>/N"
    std::filesystem::path source;  // named in errors
    std::string atlas;             // pictures with the same atlas name share pages
    Vec2 size;                     // in units
    Vec2 pivot{0.5f, 0.5f};        // a fraction of the size, from the bottom left
    SliceBorder border;
    std::string fingerprint;      // Fingerprint() of everything that `draw` depends on
    std::function<Image()> draw;  // covers `size` at any resolution; called on a worker thread
};

// Any resource that is not a picture.
struct Blob {
    std::string path;
    std::filesystem::path source;
    std::string bytes;
    float seconds = 0;  // sounds only
};

// Each resource goes into the pack that content/packs.txt gives for its path.
struct Output {
    std::vector<Picture> pictures;
    std::vector<Blob> blobs;
};

}  // namespace wk::bake
