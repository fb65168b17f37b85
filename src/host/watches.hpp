// The open watches of database paths, each told its value first and then every change of it.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "host/message.hpp"
#include "host/tree.hpp"

namespace wk::host {

class Watches {
public:
    explicit Watches(const Tree& tree) : tree_(tree) {}

    void Add(const Path& path, const Caller& caller, const std::shared_ptr<Stream>& stream);
    // Reaches the watches on `written`, above it and below it.
    void Notify(const Path& written);
    // Sends each watch its value again where it may have changed unseen.
    void RefreshAll();
    void CloseSession(const std::string& session);
    void DropClosed();

private:
    struct Watcher {
        Caller caller;
        std::weak_ptr<Stream> stream;
    };
    // Only a digest of the last event is kept, since a value may be large and every path has one.
    using Digest = std::array<unsigned char, 32>;
    struct Watched {
        Digest sent{};
        std::vector<Watcher> watchers;
    };

    // The event of the path's value, sent to its watchers if it has changed.
    std::string Refresh(const Path& path, Watched& watched);

    const Tree& tree_;
    std::map<Path, Watched> watched_;  // a path sorts right before those below it
};

}  // namespace wk::host
