// One blocking connection to a host on loopback, which will send any bytes at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/files.hpp"

namespace wk {

struct RawAnswer {
    int status = 0;  // 0 when the connection ended first
    std::string body;

    // The text of a member of the JSON body.
    std::string Member(std::string_view key) const;
};

class RawClient {
public:
    explicit RawClient(std::uint16_t port);

    RawAnswer Ask(std::string_view method, std::string_view target, std::string_view token = {},
                  std::string_view body = {});
    // The status; after 200 the connection carries events.
    int OpenStream(std::string_view target, std::string_view token = {});
    // The data of the next event.
    RawAnswer NextEvent();

    void Send(std::string_view bytes);
    // The answer to what was sent.
    RawAnswer TakeAnswer();
    // Waits for that, for some seconds.
    bool IsClosedByHost();

private:
    bool Receive();
    std::string TakeThrough(std::string_view end);

    FileHandle socket_;
    std::string unread_;
};

}  // namespace wk
