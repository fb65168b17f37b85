// The SVG sources: the palette, the shared definitions in art/lib, and the files that export sprites.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bake/output.hpp"
#include "bake/xml.hpp"

namespace wk::bake {

// One parsed SVG file, with everything in it that has an id.
struct ArtFile {
    std::filesystem::path path;
    Element root;
    std::string style;  // its own <style> sheets
    std::map<std::string, const Element*, std::less<>> ids;

    static std::shared_ptr<const ArtFile> Read(const std::filesystem::path& path);
};

class ArtLibrary {
public:
    explicit ArtLibrary(const std::filesystem::path& content);
    // Makes every id in a folder's files a shared part, as those in art/lib are.
    void Share(const std::filesystem::path& folder);

    // A self-contained SVG document that shows `body` through `view` (y down), with the palette and only those
    // definitions that it needs, taken from `file` first and then from the library. `style` is CSS that comes last.
    std::string Compose(const ArtFile& file, Element body, const Rect& view, std::string_view style = {}) const;
    // What `id` means inside `file`; null when nothing has it.
    const Element* Find(const ArtFile& file, std::string_view id) const;
    const ArtFile* Owner(const ArtFile& file, std::string_view id) const;
    const std::string& Palette() const { return palette_; }
    // The sprites that a file exports.
    std::vector<Picture> Pictures(const ArtFile& file) const;

private:
    std::filesystem::path folder_;
    std::string palette_;
    std::map<std::string, std::shared_ptr<const ArtFile>, std::less<>> owners_;  // of the library's ids
};

// A picture of a composed document that is `size` units large, at `scale` pixels a unit.
Picture SvgPicture(std::string svg, Vec2 size, float scale, const std::filesystem::path& source);

// The sprites exported by an SVG file, or by all those in a folder.
std::vector<Picture> PicturesIn(const std::filesystem::path& place, const ArtLibrary& library);
// Every sprite that content/art exports.
void BakeArt(const std::filesystem::path& content, const ArtLibrary& library, Output& output);

}  // namespace wk::bake
