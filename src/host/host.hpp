// The service host without its sockets: time, sign-in, database and chat, answered from one store on one thread.
#pragma once

#include <optional>

#include "host/accounts.hpp"
#include "host/chat_rooms.hpp"
#include "host/message.hpp"
#include "host/options.hpp"
#include "host/quotas.hpp"
#include "host/watches.hpp"

namespace wk::host {

class Host {
public:
    // Runs `slow` on any thread, and after it `then` on the host's.
    using Offload = std::function<void(std::function<void()> slow, std::function<void()> then)>;

    // Runs a call on the host's thread once what is already due there has run.
    using Later = std::function<void(std::function<void()>)>;

    // Throws std::exception when the store cannot be opened. Without `offload` every reply comes at once. With
    // `later`, the reads and writes of the tree that arrive together are committed together, and answered after.
    // `parse`, where given, takes the parsing and freeing of large values off the host's thread.
    explicit Host(Options options, Offload offload = {}, Later later = {}, Offload parse = {});

    void Handle(const Request& request, const Reply& reply);
    // Call it a few times a second: hands operators' writes to the watches and forgets closed streams.
    void Tick();
    // On a shared store, call it often: hands what other hosts did to this one's watches and chat.
    void Hear();
    bool IsShared() const { return store_->IsShared(); }

    // The operator's access, also from a process beside a running host. Paths are plain, as in "Version/ver android".
    Response OperatorGet(std::string_view path);
    Response OperatorPut(std::string_view path, std::string_view json);

private:
    struct Batched {
        Request request;
        Reply reply;
        Response response;
    };

    struct Waiting {
        Request request;
        Reply reply;
        std::shared_ptr<Json> value;  // of a write, parsed beforehand
    };

    void HandleAlone(const Request& request, const Reply& reply);
    void HandleInBatch(const Request& request, const Reply& reply, std::shared_ptr<Json> value);
    // Parses a write's value on another thread, and then batches it.
    void ParseThenBatch(const Request& request, const Reply& reply);
    // Runs what waits as a batch, commits it, and then answers its requests.
    void Flush();
    void Commit();
    void ReadAhead(const std::vector<Waiting>& waiting);
    void ForgetReadAhead();
    // The batch's requests again, after another host's write met it: together, and after some tries alone.
    void Redo();

    // Nothing when the reply comes later.
    std::optional<Response> Route(const Request& request, const Reply& reply);
    Response HandleDatabase(const Request& request, const Path& path);
    Response HandleChat(const Request& request, std::string_view page, std::string_view query);
    std::optional<Response> HandleAuth(const Request& request, std::string_view page, const Reply& reply);
    void CheckPassphrase(const Request& request, const Reply& reply, std::function<std::string(const Attempt&)> finish);
    Caller RequireCaller(const Request& request) const;
    // Whose shares a stream counts against: its session and account, or the address of someone not signed in.
    Caller StreamOwner(const Request& request) const;

    // Inside the transaction of a write: news of it for every host, this one included.
    void Announce(Json news);
    void AnnounceWrite(Path path);
    // After it: this host acts on the news, its own and what came before it.
    void Settle();
    void Act(const Json& news);

    Options options_;
    Offload offload_;
    Later later_;
    Offload parse_;
    Json* parsed_ = nullptr;  // the value of the write being handled, parsed beforehand
    std::vector<Waiting> waiting_;
    std::vector<Batched> batch_;
    int retries_ = 0;  // of the batch under way
    std::unique_ptr<Store> store_;
    Tree tree_{*store_};
    Accounts accounts_{*store_, options_};
    Watches watches_{tree_};
    ChatRooms chat_{*store_, tree_, options_};
    std::vector<std::string> unsettled_;  // news, on a store of its own
    StreamCounts streams_{options_.limits};
    int attemptsUnderWay_ = 0;
};

}  // namespace wk::host
