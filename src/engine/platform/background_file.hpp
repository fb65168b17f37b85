// One file written whole again and again on a thread of its own, so that the disk's wait is never the game's. Only the
// newest bytes handed over are written, and each write is atomic, so a crash leaves one whole version or another.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/files.hpp"

namespace wk {

class BackgroundFile {
public:
    explicit BackgroundFile(std::filesystem::path path) : file_(std::move(path)) {}
    // Writes what is still waiting first.
    ~BackgroundFile();
    BackgroundFile(const BackgroundFile&) = delete;
    BackgroundFile& operator=(const BackgroundFile&) = delete;

    const std::filesystem::path& Path() const { return file_.Path(); }
    // Takes the bytes, and leaves the room of an older buffer in their place, so that a steady stream of saves
    // allocates nothing. Bytes handed over earlier and not yet begun are dropped for these.
    void Hand(std::string& bytes);
    // Blocks until everything handed over is on the disk or has failed. False when the newest write failed.
    bool Finish();

private:
    void Run();

    const AtomicFile file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string waiting_;
    std::string writing_;
    bool isWaiting_ = false;
    bool isWriting_ = false;
    bool isStopping_ = false;
    bool isLastWritten_ = true;
    std::thread thread_;  // from the first hand-over on
};

}  // namespace wk
