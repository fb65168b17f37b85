// One connection on which the host sends events.
#pragma once

#include "services/database/snapshot.hpp"
#include "services/http/transport.hpp"
#include "services/result.hpp"
#include "services/service_clock.hpp"

namespace wk {

class EventStream {
public:
    struct Item {
        std::string name;
        Snapshot data;
    };

    // With `isRepeatSkipped`, an event just like the one before it is passed over unread.
    EventStream(HttpTransport& transport, const ServiceClock& clock, std::string url, std::string token,
                bool isRepeatSkipped = false);

    // The next event that has arrived whole. Call it every poll until it gives nothing.
    std::optional<Item> Next();
    // Why no more will come, if that is so.
    std::optional<ServiceError> Failure() const;

private:
    const ServiceClock& clock_;
    std::unique_ptr<HttpExchange> exchange_;
    std::int64_t openedInPoll_;
    ServiceClock::Duration deadline_;
    std::string unread_;
    std::string block_;
    std::string lastBlock_;
    bool isRepeatSkipped_;
    bool isGarbled_ = false;
};

}  // namespace wk
