/*
 * Splits a file of ABC notation into tunes and plays each through abc2midi and fluidsynth.
 * ReadTunes only gathers text, names and line numbers; the tools run when a tune's `make` is
 * called, which leads to Play. Line numbers are kept beside the text so that CheckNotation can
 * turn a position within a tune into a place in the source file.
 */
#include "bake/music.hpp"

#include "bake/error.hpp"
#include "bake/support.hpp"

namespace wk::bake {
namespace {

namespace fs = std::filesystem;

constexpr int kStereo = 2;

// abc2midi plays on after an error, and still reports success.
void CheckNotation(const std::string& printed, const ClipSource& tune, const std::vector<int>& lines) {
    constexpr std::string_view kLocated = "Error in line-char ";
    for (const std::string& message : Split(printed, "\n")) {
        if (!message.starts_with("Error")) continue;
        // The count starts at 1 within the tune, so "3-7" gives index 2, the tune's third line;
        // atoi stops at the dash. An index out of reach falls back on the line where the tune
        // starts.
        const std::size_t index = message.starts_with(kLocated) ? std::atoi(message.c_str() + kLocated.size()) - 1 : 0;
        throw Error(tune.file, index < lines.size() ? lines[index] : tune.line,
                    Trim(message.substr(message.find(':') + 1)));
    }
}

Clip Play(const ClipSource& tune, const std::vector<int>& lines, const Workshop& workshop) {
    const std::string abc = workshop.File("tune.abc"), midi = workshop.File("tune.mid"),
                      raw = workshop.File("tune.raw");
    WriteFile(abc, tune.recipe);
    CheckNotation(workshop.Run({"abc2midi", abc, "-o", midi}, tune.line), tune, lines);
    // Raw floats at Clip's own rate carry no header, so these options must agree with what
    // Clip::Read expects below.
    workshop.Run({"fluidsynth", "-niq", "-r", std::to_string(Clip::kRate), "-T", "raw", "-O", "float", "-F", raw,
                  WALLKEEP_SOUND_FONT, midi},
                 tune.line);
    return Clip::Read(raw, kStereo);
}

}  // namespace

std::vector<ClipSource> ReadTunes(const fs::path& file) {
    std::vector<ClipSource> tunes;
    std::vector<std::vector<int>> lines;  // where each line of each tune stands in the file
    for (const Line& line : ReadLines(file)) {
        if (line.text.starts_with("X:")) {
            tunes.push_back({.file = file, .line = line.number});
            lines.emplace_back();
        }
        if (tunes.empty()) {
            if (line.text.starts_with('%') && !line.text.starts_with("%%")) continue;
            throw Error(file, line.number, "a tune starts with \"X:\"");
        }
        // Only the first title names the tune; later "T:" lines just stay in the notation.
        if (line.text.starts_with("T:") && tunes.back().name.empty()) tunes.back().name = Trim(line.text.substr(2));
        tunes.back().recipe += line.text + '\n';
        // One entry for each line of `recipe`, which CheckNotation's index relies on.
        lines.back().push_back(line.number);
    }
    for (std::size_t i = 0; i < tunes.size(); ++i) {
        if (tunes[i].name.empty()) throw Error(file, tunes[i].line, "a tune needs its name on a \"T:\" line");
        // Holds copies, since both lists are gone once this function returns; the tune is copied
        // before its own `make` is set.
        tunes[i].make = [tune = tunes[i], lines = lines[i]](const Workshop& workshop) {
            return Play(tune, lines, workshop);
        };
    }
    return tunes;
}

}  // namespace wk::bake
