#include "host/server.hpp"

#include <fmt/format.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>
#include <thread>

#include "host/host.hpp"
#include "host/wire.hpp"

namespace wk::host {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Error = beast::error_code;

constexpr std::chrono::milliseconds kTickInterval{100};
// How often a host on a shared store looks for what the other hosts did: well within a tenth of a second.
constexpr std::chrono::milliseconds kHearInterval{10};
constexpr std::chrono::seconds kKeepAliveInterval{15};
constexpr std::uint32_t kMaxHeaderBytes = 16 << 10;
constexpr std::size_t kMaxHeaderFields = 64;
// What a request may have read and not yet parsed: its headers, or one chunk's line, and one read more. The parser
// looks at a chunk's line whole, so without a cap a long one would be held and parsed again at every read.
constexpr std::size_t kMaxUnparsedBytes = kMaxHeaderBytes + (64 << 10);
// What a refused client may still send before it is cut off, so that it can read why, and how long it may pause.
constexpr std::size_t kMaxDiscardedBytes = 4 * kMaxBodyBytes;
constexpr std::chrono::milliseconds kDiscardPause{500};
// What the system may hold of a stream beyond its budget (it doubles this for its own bookkeeping): plenty for a
// reader that keeps up.
constexpr int kStreamSocketBytes = 64 << 10;

// The body has no length: it ends with the connection.
constexpr std::string_view kStreamHeader =
    "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\n"
    "X-Accel-Buffering: no\r\nConnection: close\r\n\r\n";

// The bytes that streams hold because their readers are slow, by stream, by session and in all.
class StreamBudget {
public:
    explicit StreamBudget(const Limits& limits) : limits_(limits) {}

    bool Fits(const std::string& session, std::size_t stream, std::size_t more) const {
        const auto held = bySession_.find(session);
        return stream + more <= limits_.bufferedBytesPerStream &&
               (held == bySession_.end() ? 0 : held->second) + more <= limits_.bufferedBytesPerSession &&
               total_ + more <= limits_.bufferedBytes;
    }
    void Take(const std::string& session, std::size_t bytes) {
        bySession_[session] += bytes;
        total_ += bytes;
    }
    void Give(const std::string& session, std::size_t bytes) {
        total_ -= bytes;
        if ((bySession_[session] -= bytes) == 0) bySession_.erase(session);
    }

private:
    const Limits& limits_;
    std::map<std::string, std::size_t> bySession_;  // by token
    std::size_t total_ = 0;
};

// Gathers events until the host has accepted the request, and then takes its socket over. What the socket takes at
// once is never held, so a reader that keeps up costs nothing; one that falls behind the budget is closed.
class SocketStream : public Stream, public std::enable_shared_from_this<SocketStream> {
public:
    SocketStream(const asio::any_io_executor& executor, StreamBudget& budget, std::string session)
        : socket_(executor), keepAlive_(executor), budget_(budget), session_(std::move(session)) {
        backlog_.emplace_back(kStreamHeader);  // the host's own, and not counted
    }
    ~SocketStream() override { budget_.Give(session_, Held()); }

    void Begin(tcp::socket socket) {
        socket_ = std::move(socket);
        Error ignored;
        socket_.non_blocking(true, ignored);
        // Left to itself the system grows a socket's buffer to megabytes, outside the budget; for thousands of
        // silent readers that is more than it allows all TCP together, and every connection of the machine stalls.
        socket_.set_option(asio::socket_base::send_buffer_size(kStreamSocketBytes), ignored);
        // A client has nothing more to say here, so whatever comes is its hanging up.
        socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](Error) { self->Close(); });
        KeepAlive();
        Flush();
    }

    bool IsClosed() const { return isClosed_; }

    void Send(std::string_view bytes) override {
        if (isClosed_) return;
        if (socket_.is_open() && writing_.empty() && backlog_.empty()) {
            Error error;
            bytes.remove_prefix(socket_.write_some(asio::buffer(bytes), error));
            if (error && error != asio::error::would_block) return Close();
            if (bytes.empty()) return;
        }
        if (!budget_.Fits(session_, Held(), bytes.size())) return Close();
        budget_.Take(session_, bytes.size());
        backlogHeld_ += bytes.size();
        // A piece of its own for each event, so that nothing is held twice over as one long text grows.
        backlog_.emplace_back(bytes);
        Flush();
    }

    // What is being written stays counted until the write has ended, since only then is it freed.
    void Close() override {
        isClosed_ = true;
        Error ignored;
        socket_.close(ignored);
        keepAlive_.cancel();
        backlog_.clear();
        budget_.Give(session_, std::exchange(backlogHeld_, 0));
    }

private:
    std::size_t Held() const { return backlogHeld_ + writingHeld_; }

    void Flush() {
        if (!socket_.is_open() || !writing_.empty() || backlog_.empty()) return;
        writing_ = std::exchange(backlog_, {});
        writingHeld_ = std::exchange(backlogHeld_, 0);
        std::vector<asio::const_buffer> pieces;
        for (const std::string& piece : writing_) pieces.push_back(asio::buffer(piece));
        asio::async_write(socket_, pieces, [self = shared_from_this()](Error error, std::size_t) {
            self->writing_.clear();
            self->budget_.Give(self->session_, std::exchange(self->writingHeld_, 0));
            if (error) return self->Close();
            self->Flush();
        });
    }

    void KeepAlive() {
        keepAlive_.expires_after(kKeepAliveInterval);
        keepAlive_.async_wait([self = shared_from_this()](Error) {
            if (!self->socket_.is_open()) return;
            self->KeepAlive();
            self->Send(":\n\n");
        });
    }

    tcp::socket socket_;
    asio::steady_timer keepAlive_;
    StreamBudget& budget_;
    std::string session_;
    std::vector<std::string> backlog_;
    std::vector<std::string> writing_;
    std::size_t backlogHeld_ = 0;  // of the budget
    std::size_t writingHeld_ = 0;
    bool isClosed_ = false;
};

struct Setup {
    Host& host;
    StreamBudget& budget;
    std::chrono::milliseconds patience;
    std::vector<asio::ip::address> trustedProxies;
};

bool IsMalformed(Error error) {
    return error.category() == make_error_code(http::error::bad_version).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

// One client's requests, one after the other. It lives as long as an operation holds it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const Setup& setup) : socket_(std::move(socket)), setup_(setup) {}

    void Read() {
        parser_.emplace();
        parser_->header_limit(kMaxHeaderBytes);
        parser_->body_limit(kMaxBodyBytes);
        socket_.expires_after(setup_.patience);
        http::async_read(socket_, buffer_, *parser_,
                         [self = shared_from_this()](Error error, std::size_t) { self->OnRead(error); });
    }

private:
    void OnRead(Error error) {
        if (error == http::error::body_limit) return Refuse(Status::TooLarge, "body too large");
        if (error == http::error::header_limit) return Refuse(Status::HeadersTooLarge, "headers too large");
        if (IsMalformed(error)) return Refuse(Status::BadRequest, "malformed request");
        if (error) return;
        buffer_.shrink_to_fit();

        auto message = parser_->release();
        if (std::distance(message.begin(), message.end()) > static_cast<std::ptrdiff_t>(kMaxHeaderFields))
            return Refuse(Status::HeadersTooLarge, "too many headers");
        // A body whose coding is not chunked at last has no end that a proxy and this host would agree on.
        const bool isCoded = message.count(http::field::transfer_encoding) > 0;
        if (message.count(http::field::content_length) > 1 || message.count(http::field::transfer_encoding) > 1 ||
            (isCoded && !message.chunked()))
            return Refuse(Status::BadRequest, "malformed request");
        const std::string token = BearerToken(message[http::field::authorization]);
        std::shared_ptr<SocketStream> stream;
        if (std::string_view(message[http::field::accept]).find(Response::kEventStream) != std::string_view::npos)
            stream = std::make_shared<SocketStream>(socket_.get_executor(), setup_.budget, token);
        const Request request{.method = message.method_string(),
                              .target = message.target(),
                              .token = token,
                              .body = std::move(message.body()),
                              .peer = Peer(message["X-Real-IP"]),
                              .stream = stream};
        setup_.host.Handle(request,
                           [self = shared_from_this(), stream, keepAlive = message.keep_alive()](Response response) {
                               // A stream whose first event is over the budget never begins.
                               if (response.IsStream() && stream->IsClosed())
                                   self->Refuse(Status::TooManyRequests, "no room to buffer this stream");
                               else if (response.IsStream())
                                   stream->Begin(self->socket_.release_socket());
                               else
                                   self->Write(std::move(response), keepAlive);
                           });
    }

    // Answers, then hears the client out, so that closing with its bytes unread does not reset the answer away.
    void Refuse(Status status, std::string_view reason) { Write({status, Json{{"error", reason}}.dump()}, false); }

    void Write(Response response, bool keepAlive) {
        auto message = std::make_shared<http::response<http::string_body>>();
        message->result(static_cast<unsigned>(response.status));
        message->set(http::field::content_type, response.contentType);
        message->set(http::field::cache_control, "no-store");
        message->keep_alive(keepAlive);
        message->body() = std::move(response.body);
        message->prepare_payload();
        socket_.expires_after(setup_.patience);
        http::async_write(socket_, *message, [self = shared_from_this(), message, keepAlive](Error error, std::size_t) {
            if (error) return;
            if (keepAlive) return self->Read();
            self->socket_.socket().shutdown(tcp::socket::shutdown_send, error);
            self->Discard();
        });
    }

    void Discard() {
        discarded_ += buffer_.size();
        buffer_.clear();
        if (discarded_ > kMaxDiscardedBytes) return socket_.close();
        socket_.expires_after(kDiscardPause);
        socket_.async_read_some(buffer_.prepare(64 << 10), [self = shared_from_this()](Error error, std::size_t read) {
            self->buffer_.commit(read);
            if (!error) self->Discard();
        });
    }

    static std::string BearerToken(std::string_view authorization) {
        constexpr std::string_view kScheme = "Bearer ";
        return authorization.starts_with(kScheme) ? std::string(authorization.substr(kScheme.size())) : "";
    }

    // Only a proxy named by the operator is believed about who is behind it.
    std::string Peer(std::string_view forwarded) {
        Error ignored;
        const asio::ip::address address = socket_.socket().remote_endpoint(ignored).address();
        const bool isTrusted = std::ranges::find(setup_.trustedProxies, address) != setup_.trustedProxies.end();
        return isTrusted && !forwarded.empty() ? std::string(forwarded) : address.to_string();
    }

    beast::tcp_stream socket_;
    const Setup& setup_;
    beast::flat_buffer buffer_{kMaxUnparsedBytes};
    std::optional<http::request_parser<http::string_body>> parser_;
    std::size_t discarded_ = 0;
};

std::vector<asio::ip::address> Addresses(const std::vector<std::string>& texts) {
    std::vector<asio::ip::address> addresses;
    for (const std::string& text : texts) addresses.push_back(asio::ip::make_address(text));
    return addresses;
}

class BeastServer : public Server {
public:
    BeastServer(Options hostOptions, const ServerOptions& options)
        : limits_(hostOptions.limits), acceptor_(context_, {asio::ip::make_address(options.address), options.port}),
          endpoint_(acceptor_.local_endpoint()),
          host_(
              std::move(hostOptions), std::bind_front(&BeastServer::Offload, this),
              [this](std::function<void()> call) { asio::post(context_, std::move(call)); },
              std::bind_front(&BeastServer::Parse, this)),
          setup_{host_, budget_, options.patience, Addresses(options.trustedProxies)} {
        Tick();
        if (host_.IsShared()) Hear();
        thread_ = std::jthread([this] { context_.run(); });
    }

    ~BeastServer() override { context_.stop(); }

    std::uint16_t Port() const override { return endpoint_.port(); }

    std::string Url() const override {
        const std::string address = endpoint_.address().to_string();
        return fmt::format("http://{}:{}", endpoint_.address().is_v6() ? '[' + address + ']' : address, Port());
    }

private:
    void Offload(std::function<void()> slow, std::function<void()> then) {
        asio::post(hasher_, [this, slow = std::move(slow), then = std::move(then)]() mutable {
            slow();
            asio::post(context_, std::move(then));
        });
    }

    void Parse(std::function<void()> slow, std::function<void()> then) {
        asio::post(parser_, [this, slow = std::move(slow), then = std::move(then)]() mutable {
            slow();
            asio::post(context_, std::move(then));
        });
    }

    // After a failure, which is usually a lack of file descriptors, the next tick tries again.
    void Accept() {
        isAccepting_ = true;
        acceptor_.async_accept([this](Error error, tcp::socket socket) {
            isAccepting_ = false;
            if (error) return;
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Connection>(std::move(socket), setup_)->Read();
            Accept();
        });
    }

    void Tick() {
        host_.Tick();
        if (!isAccepting_) Accept();
        ticker_.expires_after(kTickInterval);
        ticker_.async_wait([this](Error) { Tick(); });
    }

    void Hear() {
        host_.Hear();
        listener_.expires_after(kHearInterval);
        listener_.async_wait([this](Error) { Hear(); });
    }

    Limits limits_;
    StreamBudget budget_{limits_};
    asio::io_context context_{1};
    tcp::acceptor acceptor_;
    tcp::endpoint endpoint_;
    asio::steady_timer ticker_{context_};
    asio::steady_timer listener_{context_};
    bool isAccepting_ = false;
    Host host_;
    Setup setup_;
    asio::thread_pool hasher_{1};  // one at a time: a hash takes 64 MB
    asio::thread_pool parser_{2};
    std::jthread thread_;  // last, so it has ended before the rest goes
};

}  // namespace

std::unique_ptr<Server> Server::Start(Options hostOptions, const ServerOptions& options) {
    try {
        return std::make_unique<BeastServer>(std::move(hostOptions), options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "the host cannot start: {}\n", error.what());
        return nullptr;
    }
}

}  // namespace wk::host
