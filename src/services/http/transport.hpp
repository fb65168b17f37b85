// The one seam between the service clients and the network.
#pragma once

#include <memory>
#include <string>

namespace wk {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string token;
    std::string body;
    bool isStream = false;  // asks for server-sent events
};

// A request under way, filled in by the transport. Destroying it hangs up; it must not outlive its transport.
struct HttpExchange {
    enum class State { Open, Complete, Broken };

    virtual ~HttpExchange() = default;

    State state = State::Open;
    int status = 0;
    std::string received;  // the reader of a stream takes from it as it goes
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual std::unique_ptr<HttpExchange> Start(const HttpRequest& request) = 0;
    // Never blocks. An exchange ends only in here.
    virtual void Poll() = 0;
};

// The real network, http and https.
std::unique_ptr<HttpTransport> MakeCurlTransport();

}  // namespace wk
