/*
 * Signs players in, opens their sessions and links identities to accounts. A passphrase try goes
 * through BeginAttempt, Attempt::Hash and then FinishSignIn or FinishLink, with EndAttempt to free
 * its key once the hash is checked. Hash works on the attempt's own fields alone, while the other
 * steps use the store and the maps of this object. Counts of failures live in the store when it is
 * shared and in memory otherwise. A try that may not go on is ended by throwing a Refusal.
 */
#include "host/accounts.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sodium.h>
#include <array>
#include <nlohmann/json.hpp>

namespace wk::host {
namespace {

constexpr std::size_t kIdLength = 28;
constexpr std::size_t kTokenLength = 43;  // 256 bits
constexpr std::size_t kMaxNameBytes = 128;
constexpr std::size_t kMinPassphraseBytes = 8;
constexpr std::size_t kMaxPassphraseBytes = 256;

// Takes no salt, because the same token must give the same hash to be found among the sessions. A
// fast hash will do for long random tokens; passphrases get the slow one.
std::string TokenHash(const std::string& token) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

// Written as a JSON array so that the parts can't run together: "a" with "bc" and "ab" with "c"
// give different keys. The peer is part of the key, so one peer's failures don't make another
// wait.
std::string FailuresKey(const Attempt& attempt) {
    return Json::array({attempt.provider, attempt.name, attempt.peer}).dump();
}

}  // namespace

// An empty account means a new identity. Then passed says only that a hash could be made, not that
// a passphrase matched, and the callers read it accordingly.
void Attempt::Hash() {
    if (!account.empty()) {
        // The stored string carries its own salt and cost, so a hash made with the cheap setting
        // still verifies without it, and the other way round.
        passed = crypto_pwhash_str_verify(hash.c_str(), passphrase.data(), passphrase.size()) == 0;
        return;
    }
    std::array<char, crypto_pwhash_STRBYTES> made{};
    passed = crypto_pwhash_str(made.data(), passphrase.data(), passphrase.size(),
                               cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                               cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
    hash = made.data();
}

Accounts::Accounts(Store& store, const Options& options) : store_(store), options_(options) {
    // Without a shared store the three counters stay this object's own.
    if (!store_.IsShared()) return;
    triesByPeer_.Share(store_, "sign-in tries");
    guestsByMinute_.Share(store_, "guests this minute");
    guestsByDay_.Share(store_, "guests today");
}

Caller Accounts::Authenticate(const std::string& token) const {
    if (token.empty()) return {};
    std::string session = TokenHash(token);
    const auto known = readAhead_.find(session);
    // An entry that holds no account means the batch read found no such session; it is refused
    // below without asking the store again.
    auto account = known != readAhead_.end()
                       ? known->second
                       : store_.Value("SELECT account FROM sessions WHERE token_hash = ?", {session});
    if (!account) throw Refusal{Status::Unauthorized, "unknown token"};
    return {std::move(*account), std::move(session)};
}

void Accounts::ReadAhead(const std::vector<std::string>& tokens) {
    std::vector<std::string> sessions;
    for (const std::string& token : tokens)
        if (!token.empty()) sessions.push_back(TokenHash(token));
    // Sorted because unique drops only neighbours that are equal. A token that comes several times
    // in the batch is then read once.
    std::ranges::sort(sessions);
    sessions.erase(std::ranges::unique(sessions).begin(), sessions.end());
    std::vector<std::vector<std::string>> arguments;
    for (const std::string& session : sessions) arguments.push_back({session});
    // The answers are matched to the sessions by position, so the two lists must keep the same
    // order. Misses are remembered as well as finds.
    const auto found = store_.ReadEach("SELECT account FROM sessions WHERE token_hash = ?", arguments);
    for (std::size_t i = 0; i < found.size(); ++i)
        readAhead_[sessions[i]] = found[i].empty() ? std::nullopt : std::optional(found[i][0][0]);
}

void Accounts::SignOut(const Caller& caller) {
    // Authenticate looks here before the store, so an entry left behind would keep the token
    // working after the sign-out.
    readAhead_.erase(caller.session);
    store_.Run("DELETE FROM sessions WHERE token_hash = ?", {caller.session});
}

std::string Accounts::RandomText(std::size_t length) const {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr std::uint8_t kSixBits = 0x3f;
    std::string text;
    while (text.size() < length) {
        std::uint8_t byte = 0;
        options_.random({&byte, 1});
        // Six bits give 0 to 63, but there are 62 characters, so 62 and 63 are thrown away and
        // drawn again; wrapping them round would favour the first two. Byte 0x41 gives index 1,
        // the character '1', and 0x7e gives 62 and is dropped.
        if (const std::size_t index = byte & kSixBits; index < kAlphabet.size()) text += kAlphabet[index];
    }
    return text;
}

// Ids and tokens are drawn until new, because a seeded source repeats itself on a store it has met before.
std::string Accounts::CreateAccount() {
    for (;;)
        if (auto id = store_.Value("INSERT INTO accounts VALUES(?) ON CONFLICT DO NOTHING RETURNING id",
                                   {RandomText(kIdLength)}))
            return *id;
}

std::string Accounts::OpenSession(const std::string& account, const std::string& provider) {
    for (;;) {
        // The plain token goes out in the answer alone; the table gets its hash, so a lost token
        // cannot be read back.
        const std::string token = RandomText(kTokenLength);
        if (store_.Value("INSERT INTO sessions VALUES(?, ?) ON CONFLICT DO NOTHING RETURNING 1",
                         {TokenHash(token), account}))
            return Json{{"id", account}, {"token", token}, {"provider", provider}}.dump();
    }
}

void Accounts::AddIdentity(const Attempt& attempt, const std::string& account) {
    // Attempts reach this point only with a new identity, where a failed hash means that memory
    // ran out. That is the host's fault, hence no Refusal.
    if (!attempt.passed) throw std::runtime_error("no memory to hash a passphrase");
    // The identity was looked up before the slow hashing, and another try may have taken it since.
    // The insert decides: no row back means a conflict.
    if (!store_.Value("INSERT INTO identities VALUES(?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING 1",
                      {attempt.provider, attempt.name, attempt.hash, account}))
        throw Refusal{Status::Conflict, "identity taken, or account already linked"};
}

std::string Accounts::SignInAsGuest(const std::string& peer) {
    const auto now = options_.clock();
    // Both limits are tested before either is counted, so a refused guest uses up neither.
    if (guestsByMinute_.Count(peer, now) >= options_.limits.guestsPerMinute ||
        guestsByDay_.Count(peer, now) >= options_.limits.guestsPerDay)
        throw Refusal{Status::TooManyRequests, "too many new guests"};
    guestsByMinute_.Add(peer, now);
    guestsByDay_.Add(peer, now);
    std::string session;
    store_.Transact([&] { session = OpenSession(CreateAccount(), ""); });
    return session;
}

std::string Accounts::FinishSignIn(const Attempt& attempt) {
    const bool isNew = attempt.account.empty();
    if (!isNew && !attempt.passed) {
        CountFailure(attempt);
        throw Refusal{Status::Unauthorized, "wrong passphrase"};
    }
    std::string session;
    // One transaction for the account, its identity and its session, since AddIdentity can still
    // throw after the account's row is in.
    store_.Transact([&] {
        const std::string account = isNew ? CreateAccount() : attempt.account;
        if (isNew) AddIdentity(attempt, account);
        session = OpenSession(account, attempt.provider);
    });
    // Reached only on success, so the next wrong passphrase counts from one again.
    ForgetFailures(attempt);
    return session;
}

std::string Accounts::FinishLink(const Caller& caller, const Attempt& attempt) {
    // The answer to an earlier try may have been lost on its way.
    const bool linkedBefore = attempt.account == caller.account;
    if (linkedBefore && !attempt.passed) {
        CountFailure(attempt);
        throw Refusal{Status::Unauthorized, "wrong passphrase"};
    }
    if (!linkedBefore && !attempt.account.empty()) throw Refusal{Status::Conflict, "identity taken"};
    if (!linkedBefore) AddIdentity(attempt, caller.account);
    return Json{{"id", caller.account}, {"provider", attempt.provider}}.dump();
}

Attempt Accounts::BeginAttempt(const Json& body, const std::string& peer) {
    Attempt attempt{.provider = TextMember(body, "provider", kMaxNameBytes),
                    .name = TextMember(body, "name", kMaxNameBytes),
                    .passphrase = TextMember(body, "passphrase", kMaxPassphraseBytes),
                    .peer = peer,
                    .cheap = options_.cheapHashing};
    if (attempt.passphrase.size() < kMinPassphraseBytes) throw Refusal{Status::BadRequest, "passphrase too short"};
    const std::string key = FailuresKey(attempt);
    // The refusals come before the try is counted, so a peer that is told to wait doesn't use up
    // its tries for the minute by asking.
    if (underWay_.contains(key)) throw Refusal{Status::TooManyRequests, "a try is being checked; wait"};
    const auto now = options_.clock();
    if (const auto until = WaitUntil(attempt); until && now < *until)
        throw Refusal{Status::TooManyRequests, "too many failed attempts; wait"};
    if (triesByPeer_.Count(peer, now) >= options_.limits.signInTriesPerMinute)
        throw Refusal{Status::TooManyRequests, "too many attempts"};
    triesByPeer_.Add(peer, now);

    // No row leaves the account empty, which is how Hash and the Finish methods know a new
    // identity.
    const auto known = store_.Run("SELECT account, passphrase_hash FROM identities WHERE provider = ? AND name = ?",
                                  {attempt.provider, attempt.name});
    if (!known.empty()) {
        attempt.account = known[0][0];
        attempt.hash = known[0][1];
    }
    // Marked last, so that a throw above leaves no key behind.
    underWay_.insert(key);
    return attempt;
}

// Must follow each BeginAttempt that returned, whether or not the try succeeded: nothing else
// takes the key out, and while it is there further tries are refused.
void Accounts::EndAttempt(const Attempt& attempt) { underWay_.erase(FailuresKey(attempt)); }

std::optional<std::chrono::sys_seconds> Accounts::WaitUntil(const Attempt& attempt) {
    if (store_.IsShared()) {
        const auto until = store_.Value("SELECT wait_until FROM failures WHERE key = ?", {FailuresKey(attempt)});
        return until ? std::optional(std::chrono::sys_seconds(std::chrono::seconds(std::stoll(*until)))) : std::nullopt;
    }
    const auto failed = failures_.find(FailuresKey(attempt));
    return failed == failures_.end() ? std::nullopt : std::optional(failed->second.waitUntil);
}

void Accounts::ForgetFailures(const Attempt& attempt) {
    if (store_.IsShared())
        store_.Run("DELETE FROM failures WHERE key = ?", {FailuresKey(attempt)});
    else
        failures_.erase(FailuresKey(attempt));
}

void Accounts::CountFailure(const Attempt& attempt) {
    const Limits& limits = options_.limits;
    const auto waitAfter = [&](std::size_t count) {
        // Taking off the smaller of the two keeps the unsigned difference from wrapping below
        // zero. With failuresBeforeDelay at 3, the third failure brings no wait, the fourth 1 s,
        // the fifth 2 s and the sixth 4 s.
        const std::size_t beyond = count - std::min(count, limits.failuresBeforeDelay);
        // Bounds the shift, which would be undefined at the width of the type; longestDelaySeconds
        // then caps the result.
        constexpr std::size_t kLongestDoubling = 20;
        const std::size_t seconds = beyond == 0 ? 0
                                                : std::min(std::size_t{1} << std::min(beyond - 1, kLongestDoubling),
                                                           limits.longestDelaySeconds);
        return options_.clock() + std::chrono::seconds(seconds);
    };
    const std::string key = FailuresKey(attempt);
    if (!store_.IsShared()) {
        Failures& failures = failures_[key];
        failures.waitUntil = waitAfter(++failures.count);
        return;
    }
    // The count is read and written back in one transaction, so that no other failure slips in
    // between.
    store_.Transact([&] {
        const std::size_t count =
            std::stoul(store_.Value("SELECT count FROM failures WHERE key = ?", {key}).value_or("0")) + 1;
        store_.Run(
            "INSERT INTO failures VALUES(?, ?, ?) ON CONFLICT(key) DO UPDATE SET count = excluded.count, "
            "wait_until = excluded.wait_until",
            {key, std::to_string(count), std::to_string(waitAfter(count).time_since_epoch().count())});
    });
}

// A pair's failures are forgotten once the longest wait has passed twice over after its last one.
void Accounts::Prune() {
    const auto now = options_.clock();
    const auto memory = 2 * std::chrono::seconds(options_.limits.longestDelaySeconds);
    std::erase_if(failures_, [&](const auto& entry) { return entry.second.waitUntil + memory < now; });
    // The map above is swept on each call, the table at most once per memory span. lastPruned_
    // starts at zero, so the first call sweeps it too.
    if (store_.IsShared() && now >= lastPruned_ + memory) {
        lastPruned_ = now;
        store_.Run("DELETE FROM failures WHERE wait_until < ?",
                   {std::to_string((now - memory).time_since_epoch().count())});
    }
    triesByPeer_.Prune(now);
    guestsByMinute_.Prune(now);
    guestsByDay_.Prune(now);
}

}  // namespace wk::host
