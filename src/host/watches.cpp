/*
 * Sends the JSON at a path to the streams watching it, as put events. Add, Notify and RefreshAll
 * all go through Refresh, which builds the event and sends it to the listed watchers only when its
 * digest differs from the last one. Streams are held weakly, so a watcher whose stream is gone
 * stays listed until DropClosed runs.
 */
#include "host/watches.hpp"

#include <fmt/format.h>
#include <sodium.h>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/rights.hpp"

namespace wk::host {

void Watches::Add(const Path& path, const Caller& caller, const std::shared_ptr<Stream>& stream) {
    Watched& watched = watched_[path];
    // Done before the newcomer is listed: earlier watchers get any change not yet sent to them,
    // and the newcomer gets the event just once, below.
    const std::string event = Refresh(path, watched);
    watched.watchers.push_back({caller, stream});
    stream->Send(event);
}

std::string Watches::Refresh(const Path& path, Watched& watched) {
    std::string event = EventText("put", fmt::format(R"({{"path":"/","data":{}}})", tree_.Get(path).dump()));
    Digest digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(event.data()), event.size(),
                       nullptr, 0);
    if (digest == watched.sent) return event;
    watched.sent = digest;
    for (const Watcher& watcher : watched.watchers) {
        const auto stream = watcher.stream.lock();
        if (!stream) continue;
        // A developer may have lost the mark since the watch began.
        if (MayRead(tree_, watcher.caller.account, path))
            stream->Send(event);
        else
            stream->Close();
    }
    return event;
}

void Watches::Notify(const Path& written) {
    // For a write to a/b this looks at a, then at the root, which is the empty path.
    for (Path above = written; !above.empty();) {
        above.pop_back();
        if (const auto found = watched_.find(above); found != watched_.end()) Refresh(above, found->second);
    }
    for (auto at = watched_.lower_bound(written); at != watched_.end(); ++at) {
        if (std::ranges::mismatch(written, at->first).in1 != written.end()) break;
        Refresh(at->first, at->second);
    }
}

void Watches::RefreshAll() {
    for (auto& [path, watched] : watched_) Refresh(path, watched);
}

void Watches::CloseSession(const std::string& session) {
    for (auto& [path, watched] : watched_) {
        for (Watcher& watcher : watched.watchers) {
            if (watcher.caller.session != session) continue;
            // Emptying the weak pointer makes it count as expired, so DropClosed removes the
            // watcher even if the stream lives on elsewhere.
            if (const auto stream = std::exchange(watcher.stream, {}).lock()) stream->Close();
        }
    }
}

void Watches::DropClosed() {
    for (auto& [path, watched] : watched_)
        std::erase_if(watched.watchers, [](const Watcher& watcher) { return watcher.stream.expired(); });
    std::erase_if(watched_, [](const auto& entry) { return entry.second.watchers.empty(); });
}

}  // namespace wk::host
