/*
 * Speaks just enough HTTP/1.1 over one blocking socket to send requests and cut the answers out of
 * the byte stream. Received bytes gather in one buffer; each reader takes its part from the front
 * and leaves the rest for the next call, so answers must be taken in the order of their requests.
 * An ended connection and a timeout both come back as an empty result.
 */
#include "host_probe/raw_client.hpp"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <array>
#include <cerrno>

#include "engine/core/fault.hpp"
#include "services/database/snapshot.hpp"

namespace wk {
namespace {

// The limit for a single recv, not for a whole answer, which may arrive in many pieces.
constexpr timeval kPatience{.tv_sec = 20};

// "Content-Length: 42" gives 42, as the number ends at the first character that is no digit. A
// missing label gives 0, hence an empty body or a status of 0.
std::size_t NumberAfter(const std::string& text, std::string_view label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? 0 : std::stoul(text.substr(at + label.size()));
}

}  // namespace

// A body that does not parse counts as an empty snapshot, so that case and a member without text
// both give an empty string.
std::string RawAnswer::Member(std::string_view key) const {
    return Snapshot::Parse(body).value_or(Snapshot()).Child(key).Text().value_or("");
}

RawClient::RawClient(std::uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    setsockopt(socket_.Get(), SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    Require(connect(socket_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "no connection");
}

// Without MSG_NOSIGNAL, writing to a connection that the host has closed would end the process
// with SIGPIPE.
void RawClient::Send(std::string_view bytes) { send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }

bool RawClient::Receive() {
    std::array<char, 4096> chunk;
    const ssize_t count = recv(socket_.Get(), chunk.data(), chunk.size(), 0);
    if (count > 0) unread_.append(chunk.data(), static_cast<std::size_t>(count));
    return count > 0;
}

bool RawClient::IsClosedByHost() {
    // An orderly close makes recv return 0 and leaves errno alone, so an old EAGAIN must be
    // cleared first. Only running out of patience sets EAGAIN here; a reset counts as closed.
    errno = 0;
    while (Receive()) unread_.clear();
    return errno != EAGAIN;
}

// What it returns includes `end` itself.
std::string RawClient::TakeThrough(std::string_view end) {
    while (unread_.find(end) == std::string::npos)
        if (!Receive()) return {};
    std::string taken = unread_.substr(0, unread_.find(end) + end.size());
    unread_.erase(0, taken.size());
    return taken;
}

RawAnswer RawClient::TakeAnswer() {
    const std::string header = TakeThrough("\r\n\r\n");
    // An empty header, from a connection that ended, gives length 0 and status 0 without waiting
    // further.
    const std::size_t length = NumberAfter(header, "Content-Length: ");
    while (unread_.size() < length)
        if (!Receive()) return {};
    RawAnswer answer{static_cast<int>(NumberAfter(header, "HTTP/1.1 ")), unread_.substr(0, length)};
    unread_.erase(0, length);
    return answer;
}

RawAnswer RawClient::Ask(std::string_view method, std::string_view target, std::string_view token,
                         std::string_view body) {
    // The length is sent even for an empty body, as 0, so the host knows where the request stops.
    Send(fmt::format("{} {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", method, target,
                     token, body.size(), body));
    return TakeAnswer();
}

int RawClient::OpenStream(std::string_view target, std::string_view token) {
    Send(
        fmt::format("GET {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nAccept: text/event-stream\r\n\r\n", target, token));
    return TakeAnswer().status;
}

// Keeps nothing of a long event once it is taken, so that many clients cost little.
RawAnswer RawClient::NextEvent() {
    // Drops everything up to the data, such as a line naming the event. The body keeps its closing
    // blank line, and the status stays 0.
    TakeThrough("data: ");
    RawAnswer event{.body = TakeThrough("\n\n")};
    unread_.shrink_to_fit();
    return event;
}

}  // namespace wk
