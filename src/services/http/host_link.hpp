// What the clients of the service host share: its address, the way there, and one order for their calls.
#pragma once

#include "services/http/call_queue.hpp"

namespace wk {

struct HostLink {
    HttpTransport& transport;
    const ServiceClock& clock;
    std::string url;
    // Sign-in and database calls wait in one line, so a sign-out cannot overtake the last write.
    CallQueue calls{transport, clock};
};

}  // namespace wk
