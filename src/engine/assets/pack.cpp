/*
 * Maps a pack file, verifies its checksum and builds an index of views into the mapping, without
 * copying the assets' bytes. Open runs Map and then ReadIndex, which fills the pages and the
 * assets; the lookups afterwards only read them. Texts, paths and compressed pixels all point into
 * the mapping, so each page shares ownership of it, and a held Sprite keeps it alive even after
 * the Pack is gone.
 */
#include "engine/assets/pack.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/assets/pack_format.hpp"

namespace wk {
namespace {

struct Mapping {
    std::shared_ptr<const void> storage;
    std::string_view bytes;
    std::error_code error;
};

// The bake replaces a pack by renaming, so a mapping stays whole while the game runs.
Mapping Map(const std::filesystem::path& file) {
    Mapping mapping;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status = {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        mapping.error = {errno, std::generic_category()};
    } else if (const auto size = static_cast<std::size_t>(status.st_size); size > 0) {
        // mmap refuses a length of 0, so an empty file skips this, and ReadIndex then turns down
        // its empty bytes.
        void* const address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (address == MAP_FAILED) {
            mapping.error = {errno, std::generic_category()};
        } else {
            mapping.storage = std::shared_ptr<void>(address, [size](void* start) { munmap(start, size); });
            mapping.bytes = {static_cast<const char*>(address), size};
        }
    }
    if (descriptor >= 0) close(descriptor);
    return mapping;
}

// Moves `count` records from the front of `bytes` into `records`; on failure both stay as they
// were.
template <class Record>
bool Take(std::string_view& bytes, std::size_t count, std::vector<Record>& records) {
    // Dividing avoids an overflow in count * sizeof(Record): 20 bytes hold two records of 8, so a
    // count of 3 fails.
    if (count > bytes.size() / sizeof(Record)) return false;
    records.resize(count);
    if (count > 0) std::memcpy(records.data(), bytes.data(), count * sizeof(Record));
    bytes.remove_prefix(count * sizeof(Record));
    return true;
}

}  // namespace

std::unique_ptr<Pack> Pack::Open(const std::filesystem::path& file, std::string& error) {
    const Mapping mapping = Map(file);
    if (mapping.error) {
        error = fmt::format("cannot open the pack {}: {}", file.string(), mapping.error.message());
        return nullptr;
    }
    auto pack = std::make_unique<Pack>();
    // ReadIndex hands this to the pages it makes, so it must be set first.
    pack->storage_ = mapping.storage;
    if (pack->ReadIndex(mapping.bytes)) {
        // The checksum has read the whole file. What it touched is let go, so that a pack stands in memory only where
        // it is used; the mapping is read-only, and reads it again from the file.
        madvise(const_cast<char*>(mapping.bytes.data()), mapping.bytes.size(), MADV_DONTNEED);
        return pack;
    }
    error = fmt::format("the pack {} is damaged", file.string());
    return nullptr;
}

// Take strips the header, pages and entries from `heap` in turn, which leaves the base that the
// Span offsets count from.
bool Pack::ReadIndex(std::string_view file) {
    std::string_view heap = file;
    std::vector<pack_format::Header> header;
    std::vector<pack_format::Page> pages;
    std::vector<pack_format::Entry> entries;
    if (!Take(heap, 1, header) || header[0].magic != pack_format::kMagic) return false;
    if (header[0].checksum != pack_format::Checksum(file.substr(pack_format::kChecksumStart))) return false;
    if (!Take(heap, header[0].pageCount, pages) || !Take(heap, header[0].entryCount, entries)) return false;

    // Stays false after the first bad span; later views are then empty, and one check at the end
    // covers them all.
    bool sound = true;
    const auto view = [&](pack_format::Span span) {
        sound = sound && std::size_t{span.offset} + span.size <= heap.size();
        return sound ? heap.substr(span.offset, span.size) : std::string_view{};
    };
    for (const auto& page : pages)
        pages_.push_back(std::make_shared<Page>(Page{{page.width, page.height, view(page.pixels), storage_}}));
    for (const auto& entry : entries) {
        Asset& asset = assets_.emplace_back(Asset{view(entry.path), view(entry.bytes), entry.seconds, entry.page});
        if (!asset.IsSprite()) continue;
        if (asset.page >= std::ssize(pages_)) return false;
        Page& page = *pages_[asset.page];
        asset.slot = static_cast<int>(page.sprites.size());
        // SpriteOf hands out pointers into this vector, so it must not grow once the index has
        // been read.
        page.sprites.push_back({&page.picture, asset.path, entry.shape});
    }
    return sound;
}

const Pack::Asset* Pack::Find(std::string_view path) const {
    const auto found = std::ranges::lower_bound(assets_, path, {}, &Asset::path);
    return found != assets_.end() && found->path == path ? &*found : nullptr;
}

std::span<const Pack::Asset> Pack::StartingWith(std::string_view prefix) const {
    const auto head = [&](const Asset& asset) { return asset.path.substr(0, prefix.size()); };
    // Cutting sorted paths to the prefix's length keeps them in order, so the matches form one run
    // that two binary searches bound.
    return {std::ranges::lower_bound(assets_, prefix, {}, head), std::ranges::upper_bound(assets_, prefix, {}, head)};
}

Sprite Pack::SpriteOf(const Asset& asset) const {
    if (!asset.IsSprite()) return {};
    const std::shared_ptr<Page>& page = pages_[asset.page];
    // Shares the page's count but points at one sprite's data, so holding the Sprite holds the
    // page.
    return Sprite(std::shared_ptr<const Sprite::Data>(page, &page->sprites[asset.slot]));
}

void Pack::ReleaseUnused() const {
    // A count of 1 is pages_ itself, so no Sprite is left.
    for (const auto& page : pages_)
        if (page.use_count() == 1) page->picture.texture.reset();
}

}  // namespace wk
