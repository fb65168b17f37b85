// The account that is signed in on this device. It stays signed in across runs until it signs out.
#pragma once

#include <filesystem>

#include "services/http/host_link.hpp"

namespace wk {

// An identity, as the player types it on the sign-in sheet.
struct Credential {
    static constexpr std::size_t kMinPassphraseBytes = 8;

    std::string provider;
    std::string name;
    std::string passphrase;
};

class SignIn {
public:
    // An empty path keeps the session for this run only.
    SignIn(HostLink& host, std::filesystem::path sessionFile);

    bool IsSignedIn() const { return !session_.userId.empty(); }
    bool IsAnonymous() const { return IsSignedIn() && session_.provider.empty(); }
    // 28 letters and digits; empty when nobody is signed in.
    const std::string& UserId() const { return session_.userId; }
    const std::string& ProviderId() const { return session_.provider; }

    // A guest who is signed in already stays who they are.
    Pending<> SignInAnonymously();
    // Finds the identity's account, or makes it. A wrong passphrase is `Unauthorized`.
    Pending<> SignInWithCredential(const Credential& credential);
    // Keeps the account's id. `Taken` when the identity belongs to another account.
    Pending<> LinkWithCredential(const Credential& credential);
    // At once on this device; calls issued before it still go out under the old session.
    void SignOut();

private:
    friend class Database;
    friend class ChatClient;

    struct Session {
        std::string userId;
        std::string token;
        std::string provider;
    };

    static std::optional<Session> ParseSession(std::string_view json);
    Pending<> OpenSession(std::string_view page, std::string body);
    void Adopt(Session session);
    const std::string& Token() const { return session_.token; }

    HostLink& host_;
    std::filesystem::path sessionFile_;
    Session session_;
    int signOuts_ = 0;
};

}  // namespace wk
