/*
 * Holds the file, text and thread helpers that the bake steps share. ReadLines builds on ReadFile
 * and Trim, and Split trims its pieces with Trim too. File errors are thrown as Error with the
 * path, while ParseNumber reports bad text through an empty optional and leaves the message to its
 * caller.
 */
#include "bake/support.hpp"

#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <fstream>
#include <sstream>
#include <thread>

#include "bake/error.hpp"

namespace wk::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error(file, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    static std::atomic<int> serial;
    std::error_code failure;
    // The absolute path gives a bare file name a parent folder too. A failure here is not tested,
    // since opening the draft then fails.
    fs::create_directories(fs::absolute(file).parent_path(), failure);
    // The draft lies beside its target, so the rename stays on one file system and replaces the
    // file in one step. Process id and serial keep parallel writers off each other's drafts.
    const fs::path draft = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), serial++);
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes, so a full disk shows in `out` before the rename.
    out.close();
    if (out) fs::rename(draft, file, failure);
    if (out && !failure) return;
    fs::remove(draft, failure);
    throw Error(file, "cannot be written");
}

std::vector<fs::path> FilesIn(const fs::path& place, std::string_view extension) {
    std::vector<fs::path> files;
    if (fs::is_regular_file(place)) files.push_back(place);
    if (fs::is_directory(place))
        for (const auto& entry : fs::recursive_directory_iterator(place))
            if (entry.is_regular_file()) files.push_back(entry.path());
    // `extension` includes the dot, as path::extension() does.
    if (!extension.empty()) std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::string Fingerprint(std::string_view bytes) {
    // A static, so that libsodium is set up once, before the first hash, even when threads arrive
    // together.
    [[maybe_unused]] static const int started = sodium_init();
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

std::vector<Line> ReadLines(const fs::path& file) {
    std::istringstream in(ReadFile(file));
    std::vector<Line> lines;
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counts skipped lines too, so that messages name the line an editor shows.
        ++number;
        const std::string_view text = Trim(raw);
        // Trimmed text starts with a non-blank, so a different first character means that the raw
        // line began with blank space.
        if (!text.empty() && text[0] != '#') lines.push_back({number, raw[0] != text[0], std::string(text)});
    }
    return lines;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    // The result points into the caller's text and must not outlive it.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "1.5x" is refused, and so are "inf" and "nan", which
    // from_chars accepts.
    if (failure != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index; (index = next++) < count;) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
                // Stops handing out indices. Those below the failed one were handed out before it
                // and still finish, so the lowest failure is the same on every run.
                next = count;
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        // The calling thread works too, hence the + 1. Where the core count is unknown (0), it
        // does everything alone.
        while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
            helpers.emplace_back(drain);
        drain();
    }
    // The helpers were joined at the end of the block above, so no one writes to `failures` any
    // more.
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace wk::bake
