// Arranges the pictures of one pack on as few and as small pages as their atlas names allow.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/cache.hpp"
#include "bake/output.hpp"

namespace wk::bake {

struct Atlases {
    struct Page {
        std::string atlas;
        int width = 0;
        int height = 0;
        std::string compressed = {};
    };
    struct Placed {
        int page = 0;
        SpriteShape shape;
    };

    std::vector<Page> pages;
    std::vector<Placed> sprites;  // one for each picture, in their order
};

Atlases BuildAtlases(std::span<const Picture> pictures, const Cache& cache);

}  // namespace wk::bake
