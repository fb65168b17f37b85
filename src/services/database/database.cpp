/*
 * Reads, writes and watches JSON nodes over HTTP. Single calls fill the request that Prepare
 * returns, send it with a handler and resolve a Pending when the answer comes. Each watch has a
 * stream of its own, which Poll opens, reads and reopens after an outage. The sign-in token is
 * read afresh for every request and compared at every poll of a watch.
 */
#include "services/database/database.hpp"

#include "services/http/event_stream.hpp"
#include "services/http/http_client.hpp"
#include "services/json_text.hpp"

namespace wk {
namespace {

constexpr std::chrono::seconds kReconnectDelay{1};

// "Users/7/name" gives "name". Without a slash, rfind returns npos, and npos + 1 wraps to 0, so
// the whole path is the key.
std::string LastKey(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

}  // namespace

struct Database::Watcher {
    Ref<const Object> owner;  // cleared to end the watch
    std::string path;
    WatchHandler handler;
    std::string token;
    std::optional<EventStream> stream;
    ServiceClock::Duration reconnectAt{};
    std::optional<ServiceError> lastError;
    std::string lastValue;
};

Database::Database(HostLink& host, const SignIn& signIn) : host_(host), signIn_(signIn) {}
Database::~Database() = default;

std::string Database::UrlOf(std::string_view path) const {
    std::string url;
    WriteUrl(path, url);
    return url;
}

void Database::WriteUrl(std::string_view path, std::string& url) const {
    url.assign(host_.url).append("/db/");
    // Each key is written on its own so that the slashes between keys stay separators: "Users/7"
    // ends as "/db/Users/7.json".
    for (std::size_t slash = 0; (slash = path.find('/')) != std::string_view::npos; path.remove_prefix(slash + 1)) {
        AppendUrlSegment(path.substr(0, slash), url);
        url += '/';
    }
    AppendUrlSegment(path, url);
    url += ".json";
}

// Send takes just a handler and no request, so the caller must finish filling this one and send it
// before preparing another.
HttpRequest& Database::Prepare(const char* method, std::string_view path) {
    HttpRequest& request = host_.calls.Prepare();
    request.method = method;
    WriteUrl(path, request.url);
    request.token = signIn_.Token();
    return request;
}

Pending<Snapshot> Database::Get(std::string_view path) {
    const Pending<Snapshot> pending;
    Prepare("GET", path);
    // The key is copied into the handler because the path is only a view and may be gone when the
    // answer arrives. The handler also uses this database, which must still exist then.
    host_.calls.Send([this, pending, key = LastKey(path)](const Result<std::string>& body) {
        if (!body) return pending.Resolve(*body.Error());
        const auto snapshot = ParseAnswer(*body, key);
        if (!snapshot) return pending.Resolve(ServiceError::HostFailed);
        pending.Resolve(*snapshot);
    });
    return pending;
}

// The same small answer again, such as the device that holds the record, before every push: the same snapshot.
std::optional<Snapshot> Database::ParseAnswer(const std::string& body, const std::string& key) {
    if (body.size() > kLargestRememberedAnswer) return Snapshot::Parse(body, key);
    // The key has to match as well, since a snapshot carries it: the body "true" can come from two
    // different paths.
    if (lastAnswer_ && body == lastAnswerText_ && key == lastAnswer_->Key()) return lastAnswer_;
    lastAnswer_ = Snapshot::Parse(body, key);
    // After a failed parse the old text stays, but lastAnswer_ is empty and the test above then
    // ignores the text.
    if (lastAnswer_) lastAnswerText_ = body;
    return lastAnswer_;
}

Pending<> Database::Write(const char* method, std::string_view path, std::string_view json) {
    const Pending<> pending;
    std::string& body = Prepare(method, path).body;
    // The record grows a little with play: room to spare keeps the next pushes from growing the string again.
    if (body.capacity() < json.size()) body.reserve(json.size() + json.size() / 4);
    // Assigned even when empty, as for Remove, so that nothing the string held before goes out
    // with a DELETE.
    body = json;
    host_.calls.Send([pending](const Result<std::string>& body) {
        if (!body) return pending.Resolve(*body.Error());
        // A hotel's sign-in page says 200 too.
        if (!IsJson(*body)) return pending.Resolve(ServiceError::HostFailed);
        pending.Resolve({});
    });
    return pending;
}

Pending<> Database::SetJson(std::string_view path, std::string_view json) { return Write("PUT", path, json); }
Pending<> Database::SetText(std::string_view path, std::string_view text) { return SetJson(path, JsonText(text)); }
Pending<> Database::SetBool(std::string_view path, bool value) { return SetJson(path, JsonText(value)); }
Pending<> Database::Remove(std::string_view path) { return Write("DELETE", path, {}); }

void Database::Watch(const Object* owner, std::string_view path, WatchHandler handler) {
    Unwatch(owner, path);
    Watcher& watcher = *watchers_.emplace_back(std::make_shared<Watcher>());
    watcher.owner = owner;
    watcher.path = path;
    watcher.handler = std::move(handler);
}

void Database::Unwatch(const Object* owner, std::string_view path) {
    // Only marks the watch. A handler may call this while Serve is still using the watcher, so the
    // next Poll does the erasing.
    for (const auto& watcher : watchers_)
        if (watcher->owner.Get() == owner && watcher->path == path) watcher->owner = nullptr;
}

void Database::Poll() {
    std::erase_if(watchers_, [](const auto& watcher) { return !watcher->owner; });
    // A handler may watch more, or end a watch.
    serving_.assign(watchers_.begin(), watchers_.end());
    // The copied pointers keep each watcher alive while its handler runs, even if the handler adds
    // watches and watchers_ grows.
    for (const auto& watcher : serving_) Serve(*watcher);
    serving_.clear();
}

void Database::Serve(Watcher& watcher) {
    // Another token starts the watch afresh at once, even one that a refusal had put off for good.
    // The last value stays, so an equal one is not reported again.
    if (watcher.token != signIn_.Token()) {
        watcher.token = signIn_.Token();
        watcher.stream.reset();
        watcher.reconnectAt = {};
    }
    if (!watcher.stream) {
        if (host_.clock.Elapsed() >= watcher.reconnectAt)
            // The whole record is written at every push, and each watch of a part of it hears of that, mostly
            // unchanged.
            watcher.stream.emplace(host_.transport, host_.clock, UrlOf(watcher.path), watcher.token, true);
        return;
    }

    // A handler may end its watch or sign out; nothing more from this stream is for it then.
    const auto isCurrent = [&] { return watcher.owner && watcher.token == signIn_.Token(); };
    while (isCurrent()) {
        const auto event = watcher.stream->Next();
        if (!event) break;
        if (event->name != "put") continue;
        // Data has come through again, so the next outage counts as a new one and is reported.
        watcher.lastError.reset();
        const std::string value = event->data.Child("data").Json();
        // lastValue starts empty while JSON text never is, so the first value is always reported,
        // even "null" for an absent node.
        if (std::exchange(watcher.lastValue, value) != value)
            watcher.handler(Snapshot::Parse(value, LastKey(watcher.path)).value());
    }

    const auto error = watcher.stream->Failure();
    if (!error || !isCurrent()) return;
    watcher.stream.reset();
    // The clock never reaches the maximum, so a refused watch rests until the token changes. Other
    // failures try again after the delay.
    watcher.reconnectAt = IsRefusal(error) ? ServiceClock::Duration::max() : host_.clock.Elapsed() + kReconnectDelay;
    // Attempts that fail with the same error, one after another, reach the handler once.
    if (std::exchange(watcher.lastError, error) != error) watcher.handler(*error);
}

}  // namespace wk
