/*
 * Keeps each result in a file named by its recipe's fingerprint: a checksum, then the bytes. Get
 * returns an entry whose checksum fits, and otherwise calls `make` and stores what it gives.
 * Reading an entry renews its time, by which Prune later finds the oldest ones to remove.
 */
#include "bake/cache.hpp"

#include <algorithm>
#include <cstdlib>

#include "bake/bytes.hpp"
#include "bake/error.hpp"
#include "bake/support.hpp"
#include "engine/assets/pack_format.hpp"

namespace wk::bake {

namespace fs = std::filesystem;

Cache Cache::ForUser() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_CACHE_HOME counts as unset; HOME=/root then gives /root/.cache/wallkeep/bake.
    const fs::path base = cache && *cache ? cache : (home ? home : fs::temp_directory_path()) / ".cache";
    return Cache(base / "wallkeep" / "bake");
}

// The cache only saves time: an entry that cannot be read or written never fails the bake.
std::string Cache::Get(std::string_view recipe, const std::function<std::string()>& make) const {
    const fs::path file = folder_ / Fingerprint(recipe);
    try {
        const std::string stored = ReadFile(file);
        std::string_view bytes = stored;
        if (bytes.size() >= sizeof(std::uint64_t)) {
            const auto checksum = TakeRecord<std::uint64_t>(bytes);
            std::error_code ignored;
            fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
            if (checksum == pack_format::Checksum(bytes)) return std::string(bytes);
        }
    } catch (const Error&) {
    }
    // Runs outside both try blocks, so that its own errors reach the caller.
    std::string made = make();
    try {
        std::string stored;
        AppendRecord(stored, pack_format::Checksum(made));
        WriteFile(file, stored + made);
    } catch (const Error&) {
    }
    return made;
}

void Cache::Prune() const {
    constexpr std::uintmax_t kMaxBytes = 512 << 20;
    std::error_code gone;  // another bake may be pruning too
    std::vector<std::pair<fs::file_time_type, fs::path>> entries;
    for (const auto& entry : fs::directory_iterator(folder_, gone))
        entries.emplace_back(entry.last_write_time(gone), entry.path());
    std::ranges::sort(entries, std::greater{});
    std::uintmax_t total = 0;
    for (const auto& [time, file] : entries) {
        // Removed files stay in the total, so older ones go too: of 300, 300 and 10 MiB, newest
        // first, just the first stays. `gone` is tested before adding, as a failed file_size gives
        // a huge number.
        const std::uintmax_t size = fs::file_size(file, gone);
        if (!gone && (total += size) > kMaxBytes) fs::remove(file, gone);
    }
}

}  // namespace wk::bake
