#include "host/server.hpp"

#include <fmt/format.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <thread>

#include "host/host.hpp"

namespace wk::host {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Error = beast::error_code;

constexpr std::chrono::milliseconds kTickInterval{100};
constexpr std::chrono::seconds kKeepAliveInterval{15};
constexpr std::size_t kMaxBacklogBytes = 4 * kMaxBodyBytes;

// The body has no length: it ends with the connection.
constexpr std::string_view kStreamHeader =
    "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\n"
    "X-Accel-Buffering: no\r\nConnection: close\r\n\r\n";

// Gathers events until the host has accepted the request, and then takes its socket over.
class SocketStream : public Stream, public std::enable_shared_from_this<SocketStream> {
public:
    explicit SocketStream(const asio::any_io_executor& executor) : socket_(executor), keepAlive_(executor) {}

    void Begin(tcp::socket socket) {
        socket_ = std::move(socket);
        // A client has nothing more to say here, so whatever comes is its hanging up.
        socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](Error) { self->Close(); });
        KeepAlive();
        Flush();
    }

    void Send(std::string_view bytes) override {
        if (backlog_.size() > kMaxBacklogBytes) return Close();
        backlog_ += bytes;
        Flush();
    }

    void Close() override {
        Error ignored;
        socket_.close(ignored);
        keepAlive_.cancel();
    }

private:
    void Flush() {
        if (!socket_.is_open() || !writing_.empty() || backlog_.empty()) return;
        writing_ = std::exchange(backlog_, {});
        asio::async_write(socket_, asio::buffer(writing_), [self = shared_from_this()](Error error, std::size_t) {
            if (error) return self->Close();
            std::string().swap(self->writing_);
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
    std::string backlog_{kStreamHeader};
    std::string writing_;
};

// One client's requests, one after the other. It lives as long as an operation holds it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Host& host, std::chrono::milliseconds patience)
        : socket_(std::move(socket)), host_(host), patience_(patience) {}

    void Read() {
        parser_.emplace();
        parser_->body_limit(kMaxBodyBytes);
        socket_.expires_after(patience_);
        http::async_read(socket_, buffer_, *parser_,
                         [self = shared_from_this()](Error error, std::size_t) { self->OnRead(error); });
    }

private:
    void OnRead(Error error) {
        if (error == http::error::body_limit) return Write({Status::TooLarge, R"({"error":"body too large"})"}, false);
        if (error) return;
        buffer_.shrink_to_fit();

        auto message = parser_->release();
        std::shared_ptr<SocketStream> stream;
        if (std::string_view(message[http::field::accept]).find(Response::kEventStream) != std::string_view::npos)
            stream = std::make_shared<SocketStream>(socket_.get_executor());
        const Request request{.method = message.method_string(),
                              .target = message.target(),
                              .token = BearerToken(message[http::field::authorization]),
                              .body = std::move(message.body()),
                              .peer = Peer(message["X-Real-IP"]),
                              .stream = stream};
        host_.Handle(request, [self = shared_from_this(), stream, keepAlive = message.keep_alive()](Response response) {
            if (response.IsStream())
                stream->Begin(self->socket_.release_socket());
            else
                self->Write(std::move(response), keepAlive);
        });
    }

    void Write(Response response, bool keepAlive) {
        auto message = std::make_shared<http::response<http::string_body>>();
        message->result(static_cast<unsigned>(response.status));
        message->set(http::field::content_type, response.contentType);
        message->set(http::field::cache_control, "no-store");
        message->keep_alive(keepAlive);
        message->body() = std::move(response.body);
        message->prepare_payload();
        socket_.expires_after(patience_);
        http::async_write(socket_, *message, [self = shared_from_this(), message, keepAlive](Error error, std::size_t) {
            if (!error && keepAlive) self->Read();
        });
    }

    static std::string BearerToken(std::string_view authorization) {
        constexpr std::string_view kScheme = "Bearer ";
        return authorization.starts_with(kScheme) ? std::string(authorization.substr(kScheme.size())) : "";
    }

    // Only a proxy on this machine is believed about who is behind it.
    std::string Peer(std::string_view forwarded) {
        Error ignored;
        const asio::ip::address address = socket_.socket().remote_endpoint(ignored).address();
        return address.is_loopback() && !forwarded.empty() ? std::string(forwarded) : address.to_string();
    }

    beast::tcp_stream socket_;
    Host& host_;
    std::chrono::milliseconds patience_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
};

class BeastServer : public Server {
public:
    BeastServer(Options hostOptions, const ServerOptions& options)
        : patience_(options.patience), acceptor_(context_, {asio::ip::make_address(options.address), options.port}),
          endpoint_(acceptor_.local_endpoint()),
          host_(std::move(hostOptions), std::bind_front(&BeastServer::Offload, this)) {
        Tick();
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

    // After a failure, which is usually a lack of file descriptors, the next tick tries again.
    void Accept() {
        isAccepting_ = true;
        acceptor_.async_accept([this](Error error, tcp::socket socket) {
            isAccepting_ = false;
            if (error) return;
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Connection>(std::move(socket), host_, patience_)->Read();
            Accept();
        });
    }

    void Tick() {
        host_.Tick();
        if (!isAccepting_) Accept();
        ticker_.expires_after(kTickInterval);
        ticker_.async_wait([this](Error) { Tick(); });
    }

    std::chrono::milliseconds patience_;
    asio::io_context context_{1};
    tcp::acceptor acceptor_;
    tcp::endpoint endpoint_;
    asio::steady_timer ticker_{context_};
    bool isAccepting_ = false;
    Host host_;
    asio::thread_pool hasher_{1};  // one at a time: a hash takes 64 MB
    std::jthread thread_;          // last, so it has ended before the rest goes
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
