// Accounts, the identities that sign in to them, and their sessions. Tokens and passphrases are stored only as hashes.
#pragma once

#include <map>
#include <set>

#include "host/message.hpp"
#include "host/options.hpp"
#include "host/quotas.hpp"
#include "host/store.hpp"
#include "host/wire.hpp"

namespace wk::host {

// One try at an identity's passphrase. Hashing is slow on purpose, so it is a step of its own, fit for any thread.
struct Attempt {
    std::string provider;
    std::string name;
    std::string passphrase;
    std::string peer;
    std::string account;  // empty while the identity is new
    std::string hash;
    bool cheap = false;
    bool passed = false;

    // Checks a known identity's passphrase, or makes the hash of a new one.
    void Hash();
};

class Accounts {
public:
    Accounts(Store& store, const Options& options);

    // Nobody for an empty token; refuses one that is not known.
    Caller Authenticate(const std::string& token) const;
    // Reads the sessions of these tokens in one exchange, for the batch about to run.
    void ReadAhead(const std::vector<std::string>& tokens);
    void ForgetReadAhead() { readAhead_.clear(); }
    void SignOut(const Caller& caller);

    // The three below answer with the session as JSON.
    std::string SignInAsGuest(const std::string& peer);
    std::string FinishSignIn(const Attempt& attempt);
    std::string FinishLink(const Caller& caller, const Attempt& attempt);

    // Reads the identity from a request's body, and refuses the try while that peer must wait to try it again, or
    // while its last try there is still being checked, so that a burst of tries cannot all come before a failure.
    Attempt BeginAttempt(const Json& body, const std::string& peer);
    // Once its hash has been checked.
    void EndAttempt(const Attempt& attempt);
    // Forgets what no limit needs any more.
    void Prune();

private:
    std::string RandomText(std::size_t length) const;
    std::string CreateAccount();
    std::string OpenSession(const std::string& account, const std::string& provider);
    void AddIdentity(const Attempt& attempt, const std::string& account);
    // Each failure past the first few doubles the wait before the next try.
    void CountFailure(const Attempt& attempt);
    // When that peer may try that identity again.
    std::optional<std::chrono::sys_seconds> WaitUntil(const Attempt& attempt);
    void ForgetFailures(const Attempt& attempt);

    struct Failures {
        std::size_t count = 0;
        std::chrono::sys_seconds waitUntil;
    };

    Store& store_;
    std::map<std::string, std::optional<std::string>> readAhead_;  // accounts by token hash
    const Options& options_;
    RecentTimes triesByPeer_{std::chrono::minutes(1)};
    RecentTimes guestsByMinute_{std::chrono::minutes(1)};
    RecentTimes guestsByDay_{std::chrono::days(1)};
    std::map<std::string, Failures> failures_;  // by identity and peer, unless the store is shared
    std::set<std::string> underWay_;            // the same keys, on this host
    std::chrono::sys_seconds lastPruned_{};
};

}  // namespace wk::host
