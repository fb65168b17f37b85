// What goes in and out of the host, free of sockets: a request, its response, and a stream of events.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace wk::host {

inline constexpr std::size_t kMaxBodyBytes = 1 << 20;

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooLarge = 413,
    TooManyRequests = 429,
    HeadersTooLarge = 431,
    InternalError = 500,
    Unavailable = 503,
};

// The client's end of a watch or a chat connection. The host holds it weakly: dropping it ends the subscription.
class Stream {
public:
    virtual ~Stream() = default;
    // Neither may call back into the host.
    virtual void Send(std::string_view bytes) = 0;
    virtual void Close() = 0;
};

struct Request {
    std::string method = "GET";
    std::string target;  // path and query, still escaped
    std::string token;
    std::string body;
    std::string peer;                // the client's address, for rate limits
    std::shared_ptr<Stream> stream;  // set when the client accepts an event stream
};

struct Response {
    Status status = Status::Ok;
    std::string body;
    std::string_view contentType = "application/json";

    // The request's stream was taken up, and carries the body.
    bool IsStream() const { return contentType == kEventStream; }

    static constexpr std::string_view kEventStream = "text/event-stream";
};

using Reply = std::function<void(Response)>;

// Thrown from anywhere below a request's handler; it rolls the store back and becomes the response.
struct Refusal {
    Status status;
    std::string_view reason;
};

// Who is asking; both are empty for someone who is not signed in.
struct Caller {
    std::string account;
    std::string session;
};

}  // namespace wk::host
