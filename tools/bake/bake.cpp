/*
 * Runs the bake's steps in turn into one Output, sorts the result into packs and writes them.
 * BakePacks does that work only when the stored stamp differs from a new one, taken from the
 * content, the running program and the packs on disk. The packs are built in memory before the
 * first is written, and the stamp comes last, since it also covers the packs.
 */
#include "bake/bake.hpp"

#include <fmt/format.h>

#include "bake/art.hpp"
#include "bake/effects.hpp"
#include "bake/files.hpp"
#include "bake/music.hpp"
#include "bake/pack_writer.hpp"
#include "bake/rig/rigs.hpp"
#include "bake/support.hpp"
#include "bake/tables/tables.hpp"
#include "bake/words.hpp"
#include "engine/assets/pack_format.hpp"

namespace wk::bake {
namespace {

namespace fs = std::filesystem;

// Changes whenever a file there does, without reading any.
std::string Stamp(const fs::path& place, std::string_view extension = {}) {
    std::string listing;
    for (const fs::path& file : FilesIn(place, extension))
        listing += fmt::format("{} {} {}\n", fs::absolute(file).string(), fs::file_size(file),
                               fs::last_write_time(file).time_since_epoch().count());
    return Fingerprint(listing);
}

void BakeSounds(const fs::path& content, const Cache& cache, Output& output) {
    // Tunes take longest, so they start first.
    std::vector<ClipSource> sources;
    for (const fs::path& file : FilesIn(content / "audio", ".abc"))
        std::ranges::move(ReadTunes(file), std::back_inserter(sources));
    for (const fs::path& file : FilesIn(content / "audio", ".sfx"))
        std::ranges::move(ReadEffects(file), std::back_inserter(sources));
    // Slots are made before the parallel part, so each worker fills its own and the vector does
    // not move meanwhile: after 3 blobs, 2 sources fill 3 and 4.
    const std::size_t first = output.blobs.size();
    output.blobs.resize(first + sources.size());
    ParallelFor(sources.size(), [&](std::size_t i) { output.blobs[first + i] = BakeClip(sources[i], cache); });
}

}  // namespace

Output Gather(const fs::path& content, const Cache& cache) {
    Output output;
    const ArtLibrary library(content);
    BakeData(content, output);
    BakeTables(content, output);
    BakeWords(content, output);
    BakeArt(content, library, output);
    BakeRigs(content, library, output);
    BakeSounds(content, cache, output);
    BakeFonts(output);
    return output;
}

bool BakePacks(const fs::path& content, const fs::path& folder, const Cache& cache) {
    const fs::path stampFile = folder / "stamp";
    const std::string inputs = Stamp(content) + Stamp("/proc/self/exe");
    if (fs::exists(stampFile) && ReadFile(stampFile) == inputs + Stamp(folder, ".pack")) return false;

    std::map<fs::path, std::string> files;
    for (const auto& [name, pack] : SortIntoPacks(Gather(content, cache), content / "packs.txt"))
        files[pack_format::FileOf(folder, name)] = BuildPack(pack, cache);
    for (const auto& [file, bytes] : files) WriteFile(file, bytes);
    // `inputs` dates from before the bake, so a source edited meanwhile leads to another bake. The
    // packs are stamped afresh, as writing changed their times.
    WriteFile(stampFile, inputs + Stamp(folder, ".pack"));
    cache.Prune();
    return true;
}

}  // namespace wk::bake
