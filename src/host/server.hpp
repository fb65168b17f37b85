// Puts a host on a TCP port and runs it on a thread of its own, until destroyed.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "host/options.hpp"

namespace wk::host {

struct ServerOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0 takes a free one
    // How long a client may take to send a request or to take an answer, idle time included.
    std::chrono::milliseconds patience = std::chrono::seconds(30);
    // Proxies whose X-Real-IP is believed, such as "127.0.0.1"; from anyone else it is ignored.
    std::vector<std::string> trustedProxies;
};

class Server {
public:
    // Null when the store or the port cannot be had; the reason is logged.
    static std::unique_ptr<Server> Start(Options hostOptions, const ServerOptions& options = {});
    virtual ~Server() = default;

    virtual std::uint16_t Port() const = 0;
    virtual std::string Url() const = 0;
};

}  // namespace wk::host
