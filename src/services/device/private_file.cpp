/*
 * Reads a file whole, and replaces one by writing a draft beside it and renaming that over the old
 * file.
 */
#include "services/device/private_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <fstream>
#include <sstream>

namespace wk {
namespace {

bool WriteAndSync(const std::filesystem::path& path, std::string_view content) {
    unlink(path.c_str());  // a leftover would keep its permissions
    // The draft is created anew or not at all, open to its owner alone from the first moment.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    // A short write counts as a failure. The sync comes before the rename, so that the final name
    // cannot point to content that has not reached the disk.
    const bool written = write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0;
    return close(file) == 0 && written;
}

}  // namespace

std::string ReadPrivateFile(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

void WritePrivateFile(const std::filesystem::path& path, std::string_view content) {
    if (path.empty()) return;
    const std::filesystem::path draft = path.string() + ".new";
    if (!WriteAndSync(draft, content) || std::rename(draft.c_str(), path.c_str()) != 0)
        fmt::print(stderr, "cannot write {}\n", path.string());
}

}  // namespace wk
