// Plain web requests, which carry no session: the time pages and the translation endpoint.
#pragma once

#include "services/http/call_queue.hpp"

namespace wk {

// For one segment of a path, and for a value in a query (where a space becomes "+").
std::string EscapeUrlSegment(std::string_view text);
std::string EscapeFormValue(std::string_view text);
// The first, added to the end of `url`.
void AppendUrlSegment(std::string_view text, std::string& url);

class HttpClient {
public:
    HttpClient(HttpTransport& transport, const ServiceClock& clock) : calls_(transport, clock) {}

    // The body. An error status is a failure, and so is an address that lacks its "http://" or "https://".
    Pending<std::string> Get(std::string url, std::chrono::seconds timeout = kCallTimeout);

    void Poll() { calls_.Poll(); }

private:
    CallQueue calls_;
};

}  // namespace wk
