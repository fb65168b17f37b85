// One pack file, checked and mapped into memory.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.hpp"

namespace wk {

class Pack {
public:
    struct Asset {
        std::string_view path;
        std::string_view bytes;
        float seconds = 0;
        int page = -1;
        int slot = 0;  // among the sprites of its page

        bool IsSprite() const { return page >= 0; }
    };

    // Gives nothing, and one line in `error`, when the file is missing or damaged. Any thread may call it.
    static std::unique_ptr<Pack> Open(const std::filesystem::path& file, std::string& error);

    const Asset* Find(std::string_view path) const;
    std::span<const Asset> StartingWith(std::string_view prefix) const;
    Sprite SpriteOf(const Asset& asset) const;
    void ReleaseUnused() const;

private:
    // Every Sprite shares its page's count, so one look at that tells whether the page is in use.
    struct Page {
        AtlasPage picture;
        std::vector<Sprite::Data> sprites = {};
    };

    bool ReadIndex(std::string_view file);

    std::shared_ptr<const void> storage_;
    std::vector<std::shared_ptr<Page>> pages_;
    std::vector<Asset> assets_;  // sorted by path
};

}  // namespace wk
