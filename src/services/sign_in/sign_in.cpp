/*
 * Holds the current session, keeps it in a file, and changes it through calls on the host's shared
 * queue. Answers arrive later, when the player may have signed out or switched accounts, so each
 * callback compares the present state with what it captured on sending. Every change to the
 * session passes through `Adopt`, which also writes the file.
 */
#include "services/sign_in/sign_in.hpp"

#include <fmt/format.h>

#include "engine/platform/files.hpp"
#include "services/database/snapshot.hpp"
#include "services/json_text.hpp"

namespace wk {
namespace {

std::string CredentialJson(const Credential& credential) {
    return JsonText(
        {{"provider", credential.provider}, {"name", credential.name}, {"passphrase", credential.passphrase}});
}

}  // namespace

SignIn::SignIn(HostLink& host, std::filesystem::path sessionFile)
    : host_(host), sessionFile_(std::move(sessionFile)),
      session_(ParseSession(ReadFile(sessionFile_).value_or("")).value_or(Session())) {}

// An id and a token are both required; a missing provider is allowed and marks a guest. Text that
// does not parse ends as no session, just like an empty file.
std::optional<SignIn::Session> SignIn::ParseSession(std::string_view json) {
    const Snapshot node = Snapshot::Parse(json).value_or(Snapshot());
    const auto text = [&](std::string_view key) { return node.Child(key).Text().value_or(""); };
    Session session{text("id"), text("token"), text("provider")};
    if (session.userId.empty() || session.token.empty()) return std::nullopt;
    return session;
}

// The session changes in memory before the write, so a failed write is logged and the sign-in
// still holds for this run. An empty session is written as empty strings, which `ParseSession`
// rejects at the next start.
void SignIn::Adopt(Session session) {
    session_ = std::move(session);
    const std::string json = JsonText({{"id", UserId()}, {"token", Token()}, {"provider", ProviderId()}});
    if (!sessionFile_.empty() && !WriteFileAtomically(sessionFile_, json))
        fmt::print(stderr, "cannot write {}\n", sessionFile_.string());
}

Pending<> SignIn::SignInAnonymously() {
    if (!IsAnonymous()) return OpenSession("/auth/guest", {});
    const Pending<> pending;
    host_.calls.Defer([pending] { pending.Resolve({}); });
    return pending;
}

Pending<> SignIn::SignInWithCredential(const Credential& credential) {
    return OpenSession("/auth/sign-in", CredentialJson(credential));
}

Pending<> SignIn::OpenSession(std::string_view page, std::string body) {
    const Pending<> pending;
    host_.calls.Add({.method = "POST", .url = host_.url + std::string(page), .body = std::move(body)},
                    [this, pending, signOuts = signOuts_](const Result<std::string>& answer) {
                        if (!answer) return pending.Resolve(*answer.Error());
                        // A sign-out since the call was sent wins over its answer. Sent at count 0
                        // and answered at count 1, the new session is dropped.
                        if (signOuts != signOuts_) return pending.Resolve(ServiceError::Unauthorized);
                        auto session = ParseSession(*answer);
                        // An answer that arrived but holds no usable session counts as the host's
                        // failure.
                        if (!session) return pending.Resolve(ServiceError::HostFailed);
                        // Of two guest sign-ins under way together, the first one stands.
                        if (!IsAnonymous() || !session->provider.empty()) Adopt(std::move(*session));
                        pending.Resolve({});
                    });
    return pending;
}

Pending<> SignIn::LinkWithCredential(const Credential& credential) {
    const Pending<> pending;
    host_.calls.Add(
        {.method = "POST", .url = host_.url + "/auth/link", .token = Token(), .body = CredentialJson(credential)},
        [this, pending, token = Token(), provider = credential.provider](const Result<std::string>& answer) {
            if (!answer) return pending.Resolve(*answer.Error());
            // The id and token stay and only the provider changes. If another session has taken
            // over meanwhile, it is left alone, though the link itself still succeeds.
            if (token == Token()) Adopt({UserId(), token, provider});
            pending.Resolve({});
        });
    return pending;
}

void SignIn::SignOut() {
    // Counted even when nobody is signed in, since a sign-in may be under way and must not take
    // effect afterwards.
    ++signOuts_;
    if (!IsSignedIn()) return;
    // The token is copied into the request before `Adopt` clears it. The answer is ignored, as
    // this device is signed out either way.
    host_.calls.Add({.method = "POST", .url = host_.url + "/auth/sign-out", .token = Token()}, [](const auto&) {});
    Adopt({});
}

}  // namespace wk
