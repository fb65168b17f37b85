/*
 * Routes each request to the time page, sign-in, the tree or chat, and tells watches and rooms
 * what changed. Tree requests that may be run again collect in `waiting_`; `Flush` runs them as
 * one store batch, and `Commit` answers them after the store has kept it. Other requests flush
 * that queue first and then run alone. Handlers refuse by throwing, and `Guarded` makes the
 * response, but lets `Contention` through so that `Redo` can run the batch again. News of a write
 * is announced inside its transaction and acted on by `Settle` afterwards, so no watch hears of a
 * write that was rolled back.
 */
#include "host/host.hpp"

#include <fmt/format.h>
#include <sodium.h>
#include <nlohmann/json.hpp>

#include "host/names.hpp"
#include "host/rights.hpp"
#include "host/seed.hpp"

namespace wk::host {
namespace {

// Counts attempts whose hash has not come back yet; with 32 under way, `CheckPassphrase` refuses
// the next one.
constexpr int kMaxAttemptsUnderWay = 32;
// So that a crowd that never pauses is still answered. On a shared store another host's write sends a batch back only
// when both wrote one row, so it may be as large.
constexpr std::size_t kMaxBatch = 128;
// A conflict seldom meets the same writes twice, so a batch is run again together this many times before alone.
constexpr int kBatchRetries = 2;
constexpr std::string_view kDatabasePrefix = "/db/";
constexpr std::string_view kDatabaseSuffix = ".json";

// Also the success value where `Guarded` runs work that has no answer of its own, since `Guarded`
// must return something a refusal converts to.
Response Done() { return {.body = "null"}; }

// The path of a request to the tree; throws a refusal for one that is malformed.
std::optional<Path> DatabasePath(std::string_view target) {
    // The query goes first, or the suffix would not match: "/db/a/b.json?x=1" becomes
    // "/db/a/b.json" and then "a/b". Prefix and suffix cannot overlap, so "/db/.json" leaves an
    // empty string.
    std::string_view page = target.substr(0, target.find('?'));
    if (!page.starts_with(kDatabasePrefix) || !page.ends_with(kDatabaseSuffix)) return std::nullopt;
    page.remove_prefix(kDatabasePrefix.size());
    page.remove_suffix(kDatabaseSuffix.size());
    return ParseEscapedPath(page);
}
Response Streaming() { return {.contentType = Response::kEventStream}; }
Response Refused(const Refusal& refusal) { return {refusal.status, Json{{"error", refusal.reason}}.dump()}; }

// The one place where refusals and failures turn into responses.
template <class Handler>
auto Guarded(Handler handler) -> decltype(handler()) {
    try {
        return handler();
    } catch (const Refusal& refusal) {
        return Refused(refusal);
    } catch (const Contention&) {
        // Not an answer but a sign that the work must be run again, which `Flush` and `Commit`
        // catch outside this call.
        throw;
    } catch (const Unavailable& error) {
        // The detail goes to stderr alone; the client gets a fixed text.
        fmt::print(stderr, "host: {}\n", error.what());
        return Refused({Status::Unavailable, "the store is out of reach; try again"});
    } catch (const std::exception& error) {
        fmt::print(stderr, "host: {}\n", error.what());
        return Refused({Status::InternalError, "the host failed"});
    }
}

void RequireMethod(const Request& request, std::string_view method) {
    if (request.method != method) throw Refusal{Status::MethodNotAllowed, "wrong method"};
}

void RequireRight(bool granted, const Caller& caller) {
    // A caller without an account is told to sign in; one with an account is told that signing in
    // will not help.
    if (!granted) throw Refusal{caller.account.empty() ? Status::Unauthorized : Status::Forbidden, "permission denied"};
}

Response TimePage(std::chrono::sys_seconds now) {
    // Splits the time into a day and the rest of it. 90061 seconds after the epoch is one day,
    // 1:01:01, and gives "01-02-1970/1:01:01": the hour is not padded, the other parts of the time
    // are.
    const auto midnight = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss time(now - midnight);
    return {.body = fmt::format("{:02}-{:02}-{}/{}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                                static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                                time.minutes().count(), time.seconds().count()),
            .contentType = "text/plain"};
}

// Streams and chat are kept in memory as they are asked for, so only what lives in the store alone may be run again.
// On a shared store a batch is safe only from another host's writes to the rows that it writes, and a name's claim
// reads rows that another host may be claiming, so names are run alone.
bool IsBatchable(const Request& request, bool isShared) {
    std::string_view page = request.target;
    page = page.substr(0, page.find('?'));
    if (request.stream || !page.starts_with(kDatabasePrefix)) return false;
    if (!isShared) return true;
    page.remove_prefix(kDatabasePrefix.size());
    // Cut before the first key is taken, so that a request for the whole branch, whose only key
    // carries the suffix, is recognized as well.
    if (page.ends_with(kDatabaseSuffix)) page.remove_suffix(kDatabaseSuffix.size());
    try {
        const Path root = ParseEscapedPath(page.substr(0, page.find('/')));
        return root.empty() || root.front() != "User names";
    } catch (const Refusal&) {
        return true;  // refused where it is handled
    }
}

}  // namespace

// `store_` is opened from the member `options_`, as the parameter has been moved from. `tree_`,
// `accounts_` and the others are bound to `*store_` in the class, so the order of declaration
// there must keep `options_` before `store_` and `store_` before them.
Host::Host(Options options, Offload offload, Later later, Offload parse)
    : options_(std::move(options)), offload_(std::move(offload)), later_(std::move(later)), parse_(std::move(parse)),
      store_(OpenStore(options_.dataFolder, options_.storeUrl, options_.replacesDamagedStore)) {
    // A positive result means that the library was already started, so only a negative one is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium did not start");
    // Without an offload both steps run in place, so `CheckPassphrase` has replied by the time it
    // returns.
    if (!offload_) offload_ = [](auto slow, auto then) { slow(), then(); };
    Seed(*store_, tree_, options_);
    if (parse_)
        tree_.DiscardWith([this](std::shared_ptr<const Json> document) {
            // The closure takes over this reference to the document, so if it is the last one, the
            // freeing happens where the closure runs and not on the host's thread.
            parse_([document = std::move(document)]() mutable { document.reset(); }, [] {});
        });
}

void Host::Handle(const Request& request, const Reply& reply) {
    if (later_ && IsBatchable(request, store_->IsShared()))
        return parse_ && request.method == "PUT" ? ParseThenBatch(request, reply)
                                                 : HandleInBatch(request, reply, nullptr);
    // Commits what waits, so that this request sees the writes that were queued before it.
    Flush();
    HandleAlone(request, reply);
}

void Host::HandleInBatch(const Request& request, const Reply& reply, std::shared_ptr<Json> value) {
    // Only the first request in an empty queue schedules a flush; those that follow share it. If
    // the queue was flushed early, the scheduled call takes what has come since, or finds nothing
    // to do.
    if (waiting_.empty()) later_([this] { Flush(); });
    waiting_.push_back({request, reply, std::move(value)});
    if (waiting_.size() >= kMaxBatch) Flush();
}

// A value that fails to parse here is parsed again on the host's thread, which tells why.
void Host::ParseThenBatch(const Request& request, const Reply& reply) {
    struct Write {
        Request request;
        std::shared_ptr<Json> value;
    };
    // Holds a copy of the request, since the caller's may be gone when the parsing ends. Both
    // closures share it without a lock, because the second runs only after the first.
    auto write = std::make_shared<Write>(request);
    parse_(
        [write] {
            // Runs on another thread, so it touches `write` alone and no member of the host.
            try {
                const std::optional<Path> path = DatabasePath(write->request.target);
                if (!path) return;
                // The path uses up part of the allowed depth: under three keys, the value may be
                // `kMaxDepth - 3` deep.
                write->value = std::make_shared<Json>(ParseJson(write->request.body, kMaxDepth - path->size()));
            } catch (...) {
                write->value.reset();
            }
        },
        [this, write, reply] { HandleInBatch(write->request, reply, std::move(write->value)); });
}

// On a shared store, what the batch's requests will read first is read in one exchange.
void Host::ReadAhead(const std::vector<Waiting>& waiting) {
    std::vector<std::string> tokens;
    std::vector<Path> paths;
    for (const Waiting& request : waiting) {
        tokens.push_back(request.request.token);
        try {
            if (auto path = DatabasePath(request.request.target)) paths.push_back(std::move(*path));
        } catch (const Refusal&) {
            // refused where it is handled
        }
    }
    // The result is dropped, because a failed read-ahead answers nobody: each request still runs
    // and gets its own outcome.
    Guarded([&] {
        accounts_.ReadAhead(tokens);
        tree_.ReadAhead(paths);
        return Done();
    });
}

// What was read ahead serves one run of a batch. `Commit` and `Redo` both call this, so the next
// run does not start from old values.
void Host::ForgetReadAhead() {
    accounts_.ForgetReadAhead();
    tree_.ForgetReadAhead();
}

void Host::Flush() {
    // Loops because `Redo` may put the batch back into `waiting_`, and a reply may lead to new
    // requests.
    while (!waiting_.empty()) {
        std::vector<Waiting> waiting = std::exchange(waiting_, {});
        store_->StartBatch();
        if (store_->IsShared()) ReadAhead(waiting);
        bool isMet = false;  // by another host's write
        for (Waiting& request : waiting) {
            // After a conflict the rest are not run, only collected in their order, so that `Redo`
            // has the whole batch.
            if (isMet) {
                batch_.push_back({request.request, request.reply, {}});
                continue;
            }
            // Marks where this request's news begins. If three items are waiting and a write adds
            // a fourth and then fails, cutting back to three drops its news and keeps that of the
            // writes before it.
            const std::size_t news = unsettled_.size();
            parsed_ = request.value.get();
            std::optional<Response> response;
            try {
                // `Guarded` stands outside the transaction, so a refusal first leaves `Transact`
                // as an exception and only then becomes a response. Inside, it would look like
                // success to the store.
                response = Guarded([&] {
                    std::optional<Response> routed;
                    store_->Transact([&] { routed = Route(request.request, request.reply); });
                    return routed;
                });
            } catch (const Contention&) {
                isMet = true;
            }
            // Unused when the write was refused before its value was looked at.
            parsed_ = nullptr;
            if (response && response->status != Status::Ok) unsettled_.resize(news);
            // The answer is held back, since the commit may still fail. After a conflict it is an
            // empty placeholder that `Redo` ignores.
            batch_.push_back({request.request, request.reply, response ? std::move(*response) : Response()});
        }
        if (isMet) {
            Redo();
            continue;
        }
        Commit();
    }
}

void Host::Commit() {
    std::optional<Response> failure;
    try {
        failure = Guarded([this] {
            store_->CommitBatch();
            return Done();
        });
    } catch (const Contention&) {
        // Nobody has been answered yet, so the whole batch can still be run again.
        return Redo();
    }
    ForgetReadAhead();
    retries_ = 0;
    // When the commit fails none of the batch's writes stands, so there is no news to tell.
    if (failure->status != Status::Ok) unsettled_.clear();
    Settle();
    // A failed commit replaces only the answers that were Ok: Ok, Forbidden, Ok becomes failure,
    // Forbidden, failure. The batch is taken out first, so a reply that leads to another request
    // finds `batch_` empty.
    for (Batched& batched : std::exchange(batch_, {}))
        batched.reply(batched.response.status == Status::Ok && failure->status != Status::Ok
                          ? *failure
                          : std::move(batched.response));
}

void Host::Redo() {
    store_->AbandonBatch();
    ForgetReadAhead();
    unsettled_.clear();
    const std::vector<Batched> batch = std::exchange(batch_, {});
    // With two retries allowed, the first and second conflicts queue the batch again, and the
    // third runs its requests one by one.
    if (++retries_ > kBatchRetries) {
        retries_ = 0;
        for (const Batched& batched : batch) HandleAlone(batched.request, batched.reply);
        return;
    }
    // The value parsed beforehand may have been moved out by the first run, so none is passed on
    // and the body is parsed again.
    for (const Batched& batched : batch) waiting_.push_back({batched.request, batched.reply, nullptr});
}

void Host::HandleAlone(const Request& request, const Reply& reply) {
    auto response = Guarded([&] { return Route(request, reply); });
    // News is announced last in its transaction, so a failure means that it was rolled back.
    if (response && response->status != Status::Ok) unsettled_.clear();
    Settle();
    // Empty when `CheckPassphrase` has taken over the reply; answering here too would answer
    // twice.
    if (response) reply(std::move(*response));
}

void Host::Announce(Json news) {
    // A shared store carries the news to the hosts, this one included. Otherwise it waits in
    // memory until the write's outcome is known.
    if (store_->IsShared())
        store_->Announce(news.dump());
    else
        unsettled_.push_back(news.dump());
}

void Host::Settle() {
    if (!store_->IsShared()) {
        for (const std::string& news : std::exchange(unsettled_, {})) Act(Json::parse(news));
        return;
    }
    // The result is dropped: the write's outcome is settled by now, so trouble in hearing news
    // does not change its answer.
    Guarded([this] {
        for (const std::string& news : store_->Hear(true)) Act(news.empty() ? Json() : Json::parse(news));
        return Done();
    });
}

void Host::Hear() {
    Flush();
    if (store_->IsShared())
        Guarded([this] {
            for (const std::string& news : store_->Hear(false)) Act(news.empty() ? Json() : Json::parse(news));
            return Done();
        });
}

// Null is news that may have been missed: every watch reads its value again.
void Host::Act(const Json& news) {
    if (news.is_null()) return watches_.RefreshAll();
    // News holds one of three keys, as the callers of `Announce` build it: "written" with a path,
    // "chat" with a message, or "signedOut" with a session. Anything else is passed over.
    if (const auto written = news.find("written"); written != news.end())
        watches_.Notify(written->get<Path>());
    else if (const auto chat = news.find("chat"); chat != news.end())
        chat_.Deliver(*chat);
    else if (const auto session = news.find("signedOut"); session != news.end()) {
        watches_.CloseSession(session->get<std::string>());
        chat_.CloseSession(session->get<std::string>());
    }
}

std::optional<Response> Host::Route(const Request& request, const Reply& reply) {
    // Checked before any page is chosen, so no handler here parses a body over the limit.
    if (request.body.size() > kMaxBodyBytes) throw Refusal{Status::TooLarge, "body too large"};
    const std::string_view target = request.target;
    std::string_view page = target.substr(0, target.find('?'));

    if (page == "/current-time-server.php" || page == "/current-time-server-dev.php") {
        RequireMethod(request, "GET");
        return TimePage(options_.clock());
    }
    if (page.starts_with("/auth/")) return HandleAuth(request, page, reply);
    // The query starts one past the '?': in "/chat/connect?sender=a" the page has 13 characters
    // and the query starts at 14. Without a '?' that would lie past the end, where `substr`
    // throws, so `min` holds it at the end and the query is empty.
    if (page.starts_with("/chat/"))
        return HandleChat(request, page, target.substr(std::min(page.size() + 1, target.size())));
    if (!page.starts_with(kDatabasePrefix) || !page.ends_with(kDatabaseSuffix))
        throw Refusal{Status::NotFound, "no such page"};
    page.remove_prefix(kDatabasePrefix.size());
    page.remove_suffix(kDatabaseSuffix.size());
    return HandleDatabase(request, ParseEscapedPath(page));
}

Caller Host::RequireCaller(const Request& request) const {
    // Throws for a token that is refused; an empty account is turned away on the next line, so a
    // caller returned from here has an account.
    Caller caller = accounts_.Authenticate(request.token);
    RequireRight(!caller.account.empty(), caller);
    return caller;
}

Caller Host::StreamOwner(const Request& request) const {
    try {
        if (Caller caller = accounts_.Authenticate(request.token); !caller.session.empty()) return caller;
    } catch (const Refusal&) {
        // A stale token still watches what anyone may, as anyone.
    }
    // Streams from one address without a usable session share this made-up session, and so one
    // count.
    return {.session = "peer " + request.peer};
}

Response Host::HandleDatabase(const Request& request, const Path& path) {
    if (request.method == "GET") {
        // What anyone may read stays readable with a stale token, so such a device still learns of maintenance.
        const Caller caller = MayRead(tree_, "", path) ? Caller() : RequireCaller(request);
        RequireRight(MayRead(tree_, caller.account, path), caller);
        if (!request.stream) return {.body = tree_.Get(path).dump()};
        // Admitted before it is watched, so a stream that is refused never gets a watch.
        streams_.Admit(StreamOwner(request), request.stream);
        watches_.Add(path, caller, request.stream);
        return Streaming();
    }

    const bool deleting = request.method == "DELETE";
    if (!deleting) RequireMethod(request, "PUT");
    const Caller caller = RequireCaller(request);
    // A delete is a write of null. A value parsed beforehand is moved out and its pointer cleared,
    // so it is used once; otherwise the body is parsed here, with the path's keys taken off the
    // allowed depth.
    Json value = deleting  ? Json()
                 : parsed_ ? std::move(*std::exchange(parsed_, nullptr))
                           : ParseJson(request.body, kMaxDepth - path.size());
    // The right is checked in the same transaction as the write, so both see the same tree.
    store_->Transact([&] {
        RequireRight(MayWrite(tree_, caller.account, path, value), caller);
        // Writing null gives a name up, which needs no claim.
        if (IsName(path) && !value.is_null()) RequireClaimable(*store_, options_.limits, caller.account, path[1]);
        // A shared store may run this again after a conflict with another host.
        tree_.Put(path, store_->IsShared() ? Json(value) : std::move(value), kMaxBodyBytes);
        // Stays last: whatever throws before it leaves no news behind, which `HandleAlone` relies
        // on.
        AnnounceWrite(path);
    });
    return Done();
}

std::optional<Response> Host::HandleAuth(const Request& request, std::string_view page, const Reply& reply) {
    RequireMethod(request, "POST");
    if (page == "/auth/guest") return Response{.body = accounts_.SignInAsGuest(request.peer)};
    if (page == "/auth/sign-in") {
        CheckPassphrase(request, reply, [this](const Attempt& attempt) { return accounts_.FinishSignIn(attempt); });
        return std::nullopt;
    }
    // Guest and sign-in need no token, but everything below does, so an unknown page under
    // "/auth/" is reported as missing only to a signed-in caller.
    const Caller caller = RequireCaller(request);
    if (page == "/auth/link") {
        CheckPassphrase(request, reply,
                        [this, caller](const Attempt& attempt) { return accounts_.FinishLink(caller, attempt); });
        return std::nullopt;
    }
    if (page != "/auth/sign-out") throw Refusal{Status::NotFound, "no such page"};
    // The sign-out and its news stand or fall together, so streams are closed only for a session
    // that has ended.
    store_->Transact([&] {
        accounts_.SignOut(caller);
        Announce({{"signedOut", caller.session}});
    });
    return Done();
}

void Host::CheckPassphrase(const Request& request, const Reply& reply,
                           std::function<std::string(const Attempt&)> finish) {
    if (attemptsUnderWay_ >= kMaxAttemptsUnderWay) throw Refusal{Status::TooManyRequests, "too many attempts"};
    // The attempt is counted only after this succeeds, so a malformed body takes up no place.
    const auto attempt = std::make_shared<Attempt>(accounts_.BeginAttempt(ParseJson(request.body), request.peer));
    ++attemptsUnderWay_;
    offload_([attempt] { attempt->Hash(); },
             [this, attempt, reply, finish = std::move(finish)] {
                 // The place is given back before anything that may fail, so a failed attempt does
                 // not keep it.
                 --attemptsUnderWay_;
                 accounts_.EndAttempt(*attempt);
                 // Commits the batched writes that came in during the hashing before the attempt
                 // is finished against the store.
                 Flush();
                 reply(Guarded([&] { return Response{.body = finish(*attempt)}; }));
             });
}

Response Host::HandleChat(const Request& request, std::string_view page, std::string_view query) {
    const Caller caller = RequireCaller(request);
    if (page == "/chat/connect") {
        RequireMethod(request, "GET");
        if (!request.stream) throw Refusal{Status::BadRequest, "accept text/event-stream"};
        streams_.Admit(caller, request.stream);
        chat_.Connect(caller, QueryValue(query, "sender"), QueryValue(query, "region"), request.stream);
        return Streaming();
    }
    RequireMethod(request, "POST");
    // `Publish` gets a function that wraps its news under "chat", the key by which `Act` passes it
    // to `Deliver`.
    if (page == "/chat/subscribe")
        chat_.Subscribe(caller, ParseJson(request.body));
    else if (page == "/chat/unsubscribe")
        chat_.Unsubscribe(caller, ParseJson(request.body));
    else if (page == "/chat/publish")
        chat_.Publish(caller, ParseJson(request.body), [this](Json news) { Announce({{"chat", std::move(news)}}); });
    else
        throw Refusal{Status::NotFound, "no such page"};
    return Done();
}

void Host::Tick() {
    Flush();
    watches_.DropClosed();
    chat_.DropClosed();
    streams_.Prune();
    accounts_.Prune();
    // A shared store tells of them as of any other write.
    if (store_->IsShared()) return;
    Guarded([this] {
        // These are the rows that `OperatorPut` leaves, possibly from another process, taken in
        // the order they were written.
        for (const auto& row : store_->Run("SELECT id, path FROM operator_writes ORDER BY id")) {
            watches_.Notify(ParsePath(row[1]));
            // Deleted one by one and only after the watches were told: a failure in between tells
            // them twice rather than never, and a row added meanwhile stays for the next tick.
            store_->Run("DELETE FROM operator_writes WHERE id = ?", {row[0]});
        }
        return Done();
    });
}

// A path too long for a notification is told as the part of it that fits, which reaches its watches too.
void Host::AnnounceWrite(Path path) {
    while (path.size() > 1 && Json(path).dump().size() > kMaxNewsBytes) path.pop_back();
    // If a/b/c is too long and a/b fits, a/b is told.
    if (Json(path).dump().size() <= kMaxNewsBytes) return Announce({{"written", std::move(path)}});
    // Even the first key alone is too long, so the news names the root, which every path lies
    // under.
    Announce({{"written", Path()}});
}

Response Host::OperatorGet(std::string_view path) {
    // So that the operator sees the writes that are still queued.
    Flush();
    return Guarded([&] { return Response{.body = tree_.Get(ParsePath(path)).dump()}; });
}

Response Host::OperatorPut(std::string_view path, std::string_view json) {
    Flush();
    return Guarded([&] {
        const Path keys = ParsePath(path);
        // Parsed before the transaction starts, so malformed input never opens one.
        const Json value = ParseJson(json, kMaxDepth - keys.size());
        store_->Transact([&] {
            tree_.Put(keys, value);
            // Left for a host in another process to find.
            if (!store_->IsShared()) store_->Run("INSERT INTO operator_writes(path) VALUES(?)", {path});
            AnnounceWrite(keys);
        });
        // Tells this process's own watches; a host running beside it on an unshared store learns
        // of the write from the row, in `Tick`.
        Settle();
        return Done();
    });
}

}  // namespace wk::host
