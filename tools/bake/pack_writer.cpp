/*
 * Divides baked pictures and blobs among packs by the start of their paths, then lays out the
 * bytes of one pack. A pack file is a header, page records, entry records in path order and last a
 * heap with paths, blob bytes and compressed pages. Records point into that heap by offset from
 * its start, so it can be filled before its place in the file is known.
 */
#include "bake/pack_writer.hpp"

#include "bake/atlas.hpp"
#include "bake/bytes.hpp"
#include "bake/error.hpp"
#include "bake/support.hpp"
#include "engine/assets/pack_format.hpp"

namespace wk::bake {

std::map<std::string, Output> SortIntoPacks(Output output, const std::filesystem::path& list) {
    std::map<std::string, Output> packs;
    // The main pack exists even if nothing goes into it. References into a std::map survive later
    // insertions, so this one and the pointers in `prefixes` stay good while packs are added.
    Output& main = packs[std::string(pack_format::kMainPack)];
    std::vector<std::pair<std::string, Output*>> prefixes;
    for (const Line& line : ReadLines(list)) {
        const std::vector<std::string> sides = Split(line.text, "=");
        if (sides.size() != 2) throw Error(list, line.number, "expected \"pack = path prefix\"");
        if (!packs.contains(sides[0]))
            main.blobs.push_back({std::string(pack_format::kPackFolder) + sides[0], list, ""});
        prefixes.emplace_back(sides[1], &packs[sides[0]]);
    }

    std::map<std::string, std::filesystem::path> sources;
    const auto packOf = [&](const auto& resource) -> Output& {
        // Pictures and blobs share one map, so a clash between the two kinds is caught as well; in
        // BuildPack the later entry would replace the earlier one.
        if (const auto [first, isNew] = sources.emplace(resource.path, resource.source); !isNew)
            throw Error(resource.source,
                        fmt::format("\"{}\" is also made by {}", resource.path, first->second.string()));
        // The first match in the order of the list wins: with "a = x/" above "b = x/y/", "x/y/z"
        // goes to a.
        for (const auto& [prefix, pack] : prefixes)
            if (resource.path.starts_with(prefix)) return *pack;
        return main;
    };
    for (Picture& picture : output.pictures) packOf(picture).pictures.push_back(std::move(picture));
    for (Blob& blob : output.blobs) packOf(blob).blobs.push_back(std::move(blob));
    return packs;
}

std::string BuildPack(const Output& output, const Cache& cache) {
    std::string heap;
    const auto store = [&](std::string_view bytes) {
        const pack_format::Span span{static_cast<std::uint32_t>(heap.size()), static_cast<std::uint32_t>(bytes.size())};
        heap += bytes;
        return span;
    };

    const Atlases atlases = BuildAtlases(output.pictures, cache);
    std::map<std::string_view, pack_format::Entry> entries;
    for (std::size_t i = 0; i < output.pictures.size(); ++i) {
        const std::string& path = output.pictures[i].path;
        entries[path] = {.path = store(path), .page = atlases.sprites[i].page, .shape = atlases.sprites[i].shape};
    }
    for (const Blob& blob : output.blobs)
        entries[blob.path] = {store(blob.path), store(blob.bytes), blob.seconds, pack_format::kNoPage, {}};

    pack_format::Header header{.pageCount = static_cast<std::uint32_t>(atlases.pages.size()),
                               .entryCount = static_cast<std::uint32_t>(entries.size())};
    std::string file;
    AppendRecord(file, header);
    // Storing a page still adds to the heap, so the heap can't be appended until these records are
    // written.
    for (const auto& page : atlases.pages)
        AppendRecord(file, pack_format::Page{page.width, page.height, store(page.compressed)});
    for (const auto& [path, entry] : entries) AppendRecord(file, entry);
    file += heap;
    // The sum covers the bytes from kChecksumStart on, heap included, so the header goes in once
    // to take up its space and again over itself when the sum is known.
    header.checksum = pack_format::Checksum(std::string_view(file).substr(pack_format::kChecksumStart));
    std::memcpy(file.data(), &header, sizeof header);
    return file;
}

}  // namespace wk::bake
