// Whole files: read at once, and written so that a crash leaves the old contents or the new, never a mixture.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wk {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// True once the bytes are on the disk. Only the file's owner may read it.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// One file written whole again and again, as WriteFileAtomically writes it, with the names it needs worked out once.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }
    [[nodiscard]] bool Write(std::string_view bytes) const;

private:
    std::filesystem::path path_;
    std::string draft_;
    std::string folder_;
};

std::filesystem::path ExecutablePath();

// An open file descriptor, or a failed attempt at one.
class FileHandle {
public:
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
    FileHandle(FileHandle&& other) noexcept;
    ~FileHandle();

    explicit operator bool() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

// A new, empty folder that goes, with all it holds, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    // Takes over one that another process made.
    explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace wk
