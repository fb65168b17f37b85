// Carries out requests as if one after the other, and completes each of them, in order, in a later poll.
#pragma once

#include <deque>

#include "services/http/transport.hpp"
#include "services/result.hpp"
#include "services/service_clock.hpp"

namespace wk {

inline constexpr std::chrono::seconds kCallTimeout{15};

// Nothing for a status of success.
std::optional<ServiceError> ErrorOfStatus(int status);

class CallQueue {
public:
    using Completion = std::function<void(const Result<std::string>& body)>;

    CallQueue(HttpTransport& transport, const ServiceClock& clock) : transport_(transport), clock_(clock) {}

    // Reads travel side by side; anything else waits for what came before it and holds back what follows.
    void Add(HttpRequest request, Completion completion, std::chrono::seconds timeout = kCallTimeout);
    // For an answer that is known already and still has to wait its turn.
    void Defer(Action action);
    // Forgets every call without completing it.
    void Clear() { calls_.clear(); }
    void Poll();

private:
    struct Entry {
        std::optional<HttpRequest> request;
        Completion completion;
        std::int64_t issuedInPoll;
        ServiceClock::Duration deadline;
        std::unique_ptr<HttpExchange> exchange;
    };

    void StartWhatMay();
    std::optional<Result<std::string>> OutcomeOf(Entry& call) const;

    HttpTransport& transport_;
    const ServiceClock& clock_;
    std::deque<Entry> calls_;
};

}  // namespace wk
