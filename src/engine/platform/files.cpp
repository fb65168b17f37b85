/*
 * Wraps POSIX descriptors to read and replace whole files. AtomicFile writes a draft beside the
 * target, syncs it, renames it over the target and then syncs the folder, in that order.
 * FileHandle closes each descriptor on every way out, so the early returns need no cleanup of
 * their own.
 */
#include "engine/platform/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/fault.hpp"

namespace wk {
namespace {

constexpr std::size_t kChunkBytes = 1 << 16;

bool WriteAndSync(const char* path, std::string_view bytes) {
    const FileHandle file(open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file) return false;
    // write may take only part: if 60 of 100 bytes go through, the next round offers the other 40.
    // An interrupted call removes nothing and is tried again.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // The draft's data must be on the disk before the rename, or a power cut could leave the new
    // name on an incomplete file.
    return fsync(file.Get()) == 0;
}

// A rename survives a power cut only once the folder itself is on the disk.
bool SyncFolder(const std::string& folder) {
    // A bare file name has an empty parent path, which stands for the working directory.
    const FileHandle handle(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL means that the file system cannot sync a folder, which is not counted as a failure.
    return handle && (fsync(handle.Get()) == 0 || errno == EINVAL);
}

}  // namespace

// An error halfway gives nothing rather than the part read so far. An empty file gives an empty
// string.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const FileHandle file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) return std::nullopt;
    std::string bytes;
    for (std::array<char, kChunkBytes> chunk;;) {
        const ssize_t count = read(file.Get(), chunk.data(), chunk.size());
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return AtomicFile(path).Write(bytes);
}

// The draft shares the target's folder, since rename cannot cross file systems: "a/b.json" is
// drafted as "a/b.json.new".
AtomicFile::AtomicFile(std::filesystem::path path)
    : path_(std::move(path)), draft_(path_.string() + ".new"), folder_(path_.parent_path().string()) {}

// False does not prove that the old contents remain: if only the folder's sync fails, the new file
// is already in place.
bool AtomicFile::Write(std::string_view bytes) const {
    if (WriteAndSync(draft_.c_str(), bytes) && std::rename(draft_.c_str(), path_.c_str()) == 0)
        return SyncFolder(folder_);
    unlink(draft_.c_str());
    return false;
}

std::filesystem::path ExecutablePath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

// The source is left with -1, so that only one of the two closes the descriptor.
FileHandle::FileHandle(FileHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileHandle::~FileHandle() {
    if (*this) close(descriptor_);
}

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    // mkdtemp replaces the X characters in place, so the pattern must be writable and holds the
    // real path afterwards.
    std::string pattern = std::filesystem::temp_directory_path(error) / "wallkeep-XXXXXX";
    Require(!error && mkdtemp(pattern.data()), "cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace wk
