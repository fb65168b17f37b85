/*
 * Passes whole buffers to one writer thread, with a mutex over the flags and a condition variable
 * that wakes both sides. Hand swaps bytes into waiting_, and Run swaps them on into writing_ and
 * writes with the mutex released, so the disk does not hold up Hand. Finish sleeps until neither
 * flag is set.
 */
#include "engine/platform/background_file.hpp"

#include <utility>

namespace wk {

BackgroundFile::~BackgroundFile() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

// The string comes back with old contents as well as their room, so the caller must overwrite it,
// not append.
void BackgroundFile::Hand(std::string& bytes) {
    {
        const std::scoped_lock lock(mutex_);
        std::swap(bytes, waiting_);
        isWaiting_ = true;
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

// With nothing handed over yet, this returns true at once.
bool BackgroundFile::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !isWaiting_ && !isWriting_; });
    return isLastWritten_;
}

// A stop still writes what waits: the last save before the end of the run is the one that matters most.
void BackgroundFile::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return isWaiting_ || isStopping_; });
        if (!isWaiting_) return;
        std::swap(waiting_, writing_);
        isWaiting_ = false;
        isWriting_ = true;
        lock.unlock();
        const bool isWritten = file_.Write(writing_);
        lock.lock();
        isWriting_ = false;
        isLastWritten_ = isWritten;
        changed_.notify_all();
    }
}

}  // namespace wk
