// wallkeep-bake: turns the content folder into packs, and shows what is in it.
#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "bake/art.hpp"
#include "bake/atlas.hpp"
#include "bake/bake.hpp"
#include "bake/contact_sheet.hpp"
#include "bake/error.hpp"
#include "bake/pack_writer.hpp"
#include "bake/rig/rigs.hpp"
#include "bake/support.hpp"
#include "bake/tables/balance_table.hpp"
#include "bake/tables/tables.hpp"
#include "engine/assets/pack_format.hpp"

namespace wk::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(usage: wallkeep-bake COMMAND [--content DIR]
  packs DIR                     bake everything into DIR
  sheet OUT.png SVG|FOLDER...   a contact sheet of art [--only TEXT] [--zoom FACTOR]
  rig OUT.png RIG [CLIP...]     a contact sheet of a rig's animations, or of a family ("roamer-*") [--zoom FACTOR]
  list                          every pack with its pages and resources [--only TEXT]
  balance                       the army each round asks of the arithmetic model (./run balance fights them)
)";

// The command line split in two: `words` holds the command and its operands in order, `options`
// the value of every known option, filled in with defaults. An option that is not in this map is
// refused by main.
struct Arguments {
    std::vector<std::string> words;
    std::map<std::string, std::string> options{{"--content", "content"}, {"--only", ""}, {"--zoom", "0"}};

    fs::path Content() const { return options.at("--content"); }
    // Parsed on demand, so a bad --zoom only stops the commands that draw a sheet.
    float Zoom() const {
        const auto zoom = ParseNumber(options.at("--zoom"));
        if (!zoom) throw Error("--zoom", "needs a number");
        return *zoom;
    }
    // True where the text stands anywhere in the path, with upper and lower case told apart.
    bool Wants(const std::string& path) const { return path.find(options.at("--only")) != path.npos; }
};

void Sheet(const Arguments& arguments) {
    const ArtLibrary library(arguments.Content());
    std::vector<Picture> pictures;
    // Word 0 is the command and word 1 the PNG; Run has made sure that at least one place follows.
    for (const std::string& place : std::span(arguments.words).subspan(2)) {
        if (!fs::exists(place)) throw Error(place, "does not exist");
        for (Picture& picture : PicturesIn(place, library))
            if (arguments.Wants(picture.path)) pictures.push_back(std::move(picture));
    }
    WriteContactSheet(pictures, arguments.words[1], arguments.Zoom());
}

void RigSheet(const Arguments& arguments) {
    const std::span words = arguments.words;
    const ArtLibrary library(arguments.Content());
    // The words after the rig name its clips, and there may be none.
    WriteContactSheet(PreviewRigs(arguments.Content(), library, words[2], words.subspan(3)), words[1],
                      arguments.Zoom());
}

void List(const Arguments& arguments) {
    const Cache cache = Cache::ForUser();
    const fs::path content = arguments.Content();
    for (const auto& [name, pack] : SortIntoPacks(Gather(content, cache), content / "packs.txt")) {
        fmt::print("pack {}\n", name);
        // Pages are laid out from all pictures of the pack, whatever --only says; the option just
        // hides resource lines. A page of 1024 x 1024 counts 1024 KB for each byte of a pixel.
        for (const auto& page : BuildAtlases(pack.pictures, cache).pages)
            fmt::print("  page {}: {} x {}, {} KB in memory\n", page.atlas, page.width, page.height,
                       page.width * page.height * pack_format::kBytesPerPixel / 1024);
        for (const Picture& picture : pack.pictures)
            if (arguments.Wants(picture.path))
                fmt::print("  {}: {} x {}, {}\n", picture.path, picture.size.x, picture.size.y,
                           picture.source.string());
        // Only sounds have a length above 0, so it decides between seconds and bytes.
        for (const Blob& blob : pack.blobs)
            if (arguments.Wants(blob.path))
                fmt::print("  {}: {}, {}\n", blob.path,
                           blob.seconds > 0 ? fmt::format("{:.2f} s", blob.seconds)
                                            : fmt::format("{} bytes", blob.bytes.size()),
                           blob.source.string());
    }
}

// Gives false when the words make no command.
bool Run(const Arguments& arguments) {
    // Counts are checked before words are read by index. A sheet's target must end in .png, so a
    // forgotten output name brings up the usage instead of taking the first SVG for it.
    const std::vector<std::string>& words = arguments.words;
    if (words.size() == 2 && words[0] == "packs")
        BakePacks(arguments.Content(), words[1], Cache::ForUser());
    else if (words.size() > 2 && words[0] == "sheet" && words[1].ends_with(".png"))
        Sheet(arguments);
    else if (words.size() > 2 && words[0] == "rig" && words[1].ends_with(".png"))
        RigSheet(arguments);
    else if (words.size() == 1 && words[0] == "list")
        List(arguments);
    else if (words.size() == 1 && words[0] == "balance")
        fmt::print("{}", FormatBalanceTable(BalanceTable(ReadCheckedTables(arguments.Content()))));
    else
        return false;
    return true;
}

}  // namespace
}  // namespace wk::bake

// The try covers the whole body, so an exception from reading options or from a command becomes a
// message on stderr. Exit codes are 0 for done, 1 for failed and 2 for words that make no command.
int main(int argc, char** argv) try {
    wk::bake::Arguments arguments;
    // Options may stand anywhere; each takes the next argument as its value, and the last of
    // several wins.
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // --help alone matches no command and so brings up the usage.
        if (!word.starts_with("--") || word == "--help")
            arguments.words.push_back(word);
        else if (arguments.options.contains(word) && i + 1 < argc)
            arguments.options[word] = argv[++i];
        else
            throw wk::bake::Error(word, "unknown option, or its value is missing");
    }
    if (wk::bake::Run(arguments)) return 0;
    fmt::print(stderr, "{}", wk::bake::kUsage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "wallkeep-bake: {}\n", error.what());
    return 1;
}
