/*
 * Collects the blobs that need no conversion: JSON files, whose text is kept once it parses, and
 * two fonts looked up among those installed on this machine. BakeData and BakeFonts append to the
 * Output they are given, and malformed JSON or a missing font ends the bake with an Error that
 * names it.
 */
#include "bake/files.hpp"

#include <fontconfig/fontconfig.h>
#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/error.hpp"
#include "bake/support.hpp"
#include "engine/assets/resources.hpp"

namespace wk::bake {
namespace {

namespace fs = std::filesystem;

// Listing, unlike matching, never falls back on another face.
fs::path FindFont(const std::string& postScriptName) {
    FcPattern* wanted = FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, postScriptName.c_str(), nullptr);
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, wanted, fields);
    FcChar8* file = nullptr;
    if (fonts && fonts->nfont > 0) FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file);
    // The string belongs to the font set, so it is copied into a path before the set is destroyed.
    const fs::path path = file ? reinterpret_cast<const char*>(file) : "";
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(wanted);
    if (path.empty()) throw Error(postScriptName, "this font is not installed");
    return path;
}

}  // namespace

static std::string ReadJson(const fs::path& file) {
    std::string text = ReadFile(file);
    try {
        // Parsed only to find mistakes now; the pack gets the text unchanged.
        std::ignore = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& problem) {
        throw Error(file, problem.what());
    }
    return text;
}

void BakeData(const fs::path& content, Output& output) {
    for (const fs::path& file : FilesIn(content / "data", ".json")) {
        const fs::path path = "Data" / file.lexically_relative(content / "data").replace_extension();
        output.blobs.push_back({path.generic_string(), file, ReadJson(file)});
    }
    for (const fs::path& file : FilesIn(content / "video", ".json")) {
        std::string name = file.stem().string();
        // "first_wave.json" becomes "mp4/first wave".
        std::ranges::replace(name, '_', ' ');
        output.blobs.push_back({"mp4/" + name, file, ReadJson(file)});
    }
}

void BakeFonts(Output& output) {
    for (const fs::path path : {kBlackFontPath, kBoldFontPath}) {
        // The last part of the resource path doubles as the PostScript name to look up.
        const fs::path file = FindFont(path.filename());
        output.blobs.push_back({path.generic_string(), file, ReadFile(file)});
    }
}

}  // namespace wk::bake
