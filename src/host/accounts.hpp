// Accounts, the identities that sign in to them, and their sessions. Tokens and passphrases are stored only as hashes.
#pragma once

#include <deque>
#include <map>

#include "host/message.hpp"
#include "host/options.hpp"
#include "host/store.hpp"
#include "host/wire.hpp"

namespace wk::host {

// One try at an identity's passphrase. Hashing is slow on purpose, so it is a step of its own, fit for any thread.
struct Attempt {
    std::string provider;
    std::string name;
    std::string passphrase;
    std::string account;  // empty while the identity is new
    std::string hash;
    bool cheap = false;
    bool passed = false;

    // Checks a known identity's passphrase, or makes the hash of a new one.
    void Hash();
};

class Accounts {
public:
    Accounts(Store& store, const Options& options) : store_(store), options_(options) {}

    // Nobody for an empty token; refuses one that is not known.
    Caller Authenticate(const std::string& token) const;
    void SignOut(const Caller& caller);

    // The three below answer with the session as JSON.
    std::string SignInAsGuest();
    std::string FinishSignIn(const Attempt& attempt);
    std::string FinishLink(const Caller& caller, const Attempt& attempt);

    // Reads the identity from a request's body and counts the try against it and against the peer.
    Attempt BeginAttempt(const Json& body, const std::string& peer);

private:
    std::string RandomText(std::size_t length) const;
    std::string CreateAccount();
    std::string OpenSession(const std::string& account, const std::string& provider);
    void AddIdentity(const Attempt& attempt, const std::string& account);
    void CountAttempt(const std::string& key, std::size_t limit);
    void ForgetOldAttempts();

    Store& store_;
    const Options& options_;
    std::map<std::string, std::deque<std::chrono::sys_seconds>> attempts_;
};

}  // namespace wk::host
