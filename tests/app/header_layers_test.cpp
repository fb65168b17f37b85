/*
 * Checks that no header under src includes a header of a later layer. MayInclude turns both paths
 * into positions in kLayers and compares them. The first test pins that rule with examples, and
 * the second applies it to the quoted includes of the real headers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace wk {
namespace {

// A header may include its own layer and earlier ones; a call to a later one is made from a source file.
constexpr std::string_view kLayers[] = {"engine",   "services", "foundation", "ui",     "remote",
                                        "city",     "battle",   "missions",   "events", "companions",
                                        "worldmap", "rescue",   "chat",       "story",  "app"};
// The position of "foundation" in kLayers. It has to move along when a layer is added before it.
constexpr std::size_t kFirstGameLayer = 2;

// Takes the text before the first slash: "city/mine/gold.hpp" gives "city", position 5. A path
// without a slash is looked up whole, so a bare file name has no layer.
std::optional<std::size_t> LayerOf(std::string_view path) {
    const auto found = std::ranges::find(kLayers, path.substr(0, path.find('/')));
    if (found == std::end(kLayers)) return std::nullopt;
    return found - std::begin(kLayers);
}

// Host headers and the layers may not include each other, and a folder that kLayers does not list
// is refused on either side.
bool MayInclude(std::string_view header, std::string_view included) {
    const bool isHost = header.starts_with("host/");
    if (isHost || included.starts_with("host/")) return isHost && included.starts_with("host/");
    const auto from = LayerOf(header);
    const auto to = LayerOf(included);
    if (!from || !to) return false;
    // Saved records and table rows are plain structs that every layer of the game may hold.
    if (*from >= kFirstGameLayer && *to >= kFirstGameLayer && included.find("/data/") != std::string_view::npos)
        return true;
    // The same layer passes because the positions are equal. From city to ui is 3 <= 5 and passes;
    // from foundation to ui is 3 <= 2 and fails.
    return *to <= *from;
}

TEST(HeaderLayers, TheRuleItself) {
    const struct {
        std::string_view header, included;
        bool isAllowed;
    } cases[] = {
        {"city/mine/gold.hpp", "ui/kit/kit.hpp", true},
        {"city/mine/gold.hpp", "city/tech/tech.hpp", true},
        {"foundation/ads/card.hpp", "ui/kit/kit.hpp", false},
        {"ui/kit/kit.hpp", "story/data/tutorial_data.hpp", true},
        {"engine/core/node.hpp", "city/data/gold_mine_data.hpp", false},
        {"services/services.hpp", "engine/core/node.hpp", true},
        {"engine/core/node.hpp", "services/services.hpp", false},
        {"app/game.hpp", "host/server.hpp", false},
        {"host/host.hpp", "engine/serial/json.hpp", false},
        {"host/host.hpp", "host/store.hpp", true},
        {"city/mine/gold.hpp", "generated/version.hpp", false},
    };
    for (const auto& [header, included, isAllowed] : cases)
        EXPECT_EQ(MayInclude(header, included), isAllowed) << header << " -> " << included;
}

TEST(HeaderLayers, NoHeaderIncludesALaterLayer) {
    // The macro must not end with a slash, or parent_path would strip just the slash and stay in
    // the tests folder.
    const std::filesystem::path sources = std::filesystem::path(WALLKEEP_TESTS_FOLDER).parent_path() / "src";
    // The backslash before the last quote keeps a bracket and a quote from meeting there, which
    // would end the raw string early. Includes in angle brackets do not match.
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> breaches;
    std::size_t headers = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".hpp") continue;
        ++headers;
        // The generic form has forward slashes on every platform, which LayerOf needs to find the
        // first folder.
        const std::string header = entry.path().lexically_relative(sources).generic_string();
        std::ifstream file(entry.path());
        std::smatch match;
        for (std::string line; std::getline(file, line);) {
            if (std::regex_search(line, match, include) && !MayInclude(header, match[1].str()))
                breaches.push_back(header + " includes " + match[1].str());
        }
    }
    // A scan that met hardly any headers would find no breaches either, so the count shows that
    // the right folder was read.
    EXPECT_GT(headers, 100u);
    EXPECT_EQ(breaches, std::vector<std::string>{});
}

}  // namespace
}  // namespace wk
