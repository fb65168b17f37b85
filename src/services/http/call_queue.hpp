// Carries out requests as if one after the other, and completes each of them, in order, in a later poll.
#pragma once

#include <vector>

#include "engine/core/callback.hpp"
#include "services/http/transport.hpp"
#include "services/result.hpp"
#include "services/service_clock.hpp"

namespace wk {

inline constexpr std::chrono::seconds kCallTimeout{15};

// Nothing for a status of success.
std::optional<ServiceError> ErrorOfStatus(int status);

class CallQueue {
public:
    using Completion = Callback<void(const Result<std::string>& body)>;

    CallQueue(HttpTransport& transport, const ServiceClock& clock) : transport_(transport), clock_(clock) {}

    // Reads travel side by side; anything else waits for what came before it and holds back what follows.
    void Add(HttpRequest request, Completion completion, std::chrono::seconds timeout = kCallTimeout);
    // The request that `Send` adds, to be filled in place: its strings keep their room from earlier calls.
    HttpRequest& Prepare();
    void Send(Completion completion, std::chrono::seconds timeout = kCallTimeout);
    // For an answer that is known already and still has to wait its turn.
    void Defer(Action action);
    // Forgets every call without completing it.
    void Clear();
    void Poll();

private:
    struct Entry {
        HttpRequest request;
        bool hasRequest = false;
        Completion completion;
        std::int64_t issuedInPoll = 0;
        ServiceClock::Duration deadline{};
        std::unique_ptr<HttpExchange> exchange;
    };

    Entry& Append();
    void StartWhatMay();
    std::optional<Result<std::string>> OutcomeOf(Entry& call) const;

    HttpTransport& transport_;
    const ServiceClock& clock_;
    // In order, then those done with, kept for their room.
    std::vector<Entry> calls_;
    std::size_t waiting_ = 0;
    bool isPrepared_ = false;
};

}  // namespace wk
