/*
 * Answers HTTP requests within the process, from a host object that the transport owns, with no
 * socket between them. Start only logs the request and settles which planned fault it meets;
 * nothing is answered until Poll, which must be called again and again for exchanges to move on.
 * Poll passes a new line to Answer and, once the host has made it a stream, to KeepAlive.
 */
#include "direct/direct_transport.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <random>

#include "host/host.hpp"

namespace wk {
namespace {

using State = HttpExchange::State;

// As often as a real host keeps a quiet stream open.
constexpr std::chrono::seconds kKeepAliveInterval{15};

std::string TargetOf(const std::string& url) {
    const std::string_view host = DirectTransport::kUrl;
    return url.starts_with(host) ? url.substr(host.size()) : url;
}

}  // namespace

// The host's end of an exchange. The exchange owns it, so hanging up ends a stream as closing a socket would.
struct DirectTransport::Line : host::Stream {
    void Send(std::string_view bytes) override {
        if (exchange->state == State::Open && !isClosed) exchange->received += bytes;
        isHeard = true;
    }
    void Close() override { isClosed = true; }

    void Complete(host::Status status, std::string body) {
        exchange->status = static_cast<int>(status);
        exchange->received = std::move(body);
        exchange->state = State::Complete;
    }

    HttpExchange* exchange = nullptr;
    HttpRequest request;
    std::optional<Fault> fault;
    bool isStreaming = false;
    bool isClosed = false;
    bool isHeard = false;  // since the last keep-alive
    std::chrono::sys_seconds keptAliveAt{};
};

DirectTransport::DirectTransport(host::Options options, std::uint64_t seed) {
    options.cheapHashing = true;
    clock_ = options.clock;
    // The same seed gives the host the same bytes, whatever source the caller had set. The engine
    // is shared, so copies of this callable go on with one sequence and do not each repeat it.
    options.random = [engine = std::make_shared<std::mt19937_64>(seed)](std::span<std::uint8_t> bytes) {
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>((*engine)());
    };
    host_ = std::make_unique<host::Host>(std::move(options));
}

DirectTransport::~DirectTransport() = default;

std::unique_ptr<HttpExchange> DirectTransport::Start(const HttpRequest& request) {
    struct Exchange : HttpExchange {
        std::shared_ptr<Line> line = std::make_shared<Line>();
    };
    auto exchange = std::make_unique<Exchange>();
    exchange->line->exchange = exchange.get();
    exchange->line->request = request;
    exchange->line->fault = TakeFault(log_.emplace_back(request.method + ' ' + TargetOf(request.url)));
    lines_.push_back(exchange->line);
    return exchange;
}

// A planned fault counts down on the requests that match it and fires at zero: from 2, the first
// match leaves 1 and the second gets the fault. When several fire on one request, the last planned
// wins.
std::optional<DirectTransport::Fault> DirectTransport::TakeFault(const std::string& logLine) {
    std::optional<Fault> fault;
    for (PlannedFault& planned : faults_)
        if (logLine.find(planned.match) != std::string::npos && --planned.countdown == 0) fault = planned.fault;
    std::erase_if(faults_, [](const PlannedFault& planned) { return planned.countdown <= 0; });
    return fault;
}

void DirectTransport::Poll() {
    const auto ended = std::erase_if(lines_, [](const auto& line) { return line.expired(); });
    if (ended > 0) host_->Tick();
    for (const auto& weak : lines_) {
        const auto line = weak.lock();
        // A stalled request stays open without an answer, even while the host is down, since this
        // test comes before the others.
        if (line->exchange->state != State::Open || line->fault == Fault::Stall) continue;
        if (line->isClosed || !isUp_ || line->fault == Fault::Unreachable)
            line->exchange->state = State::Broken;
        else if (line->fault == Fault::ServerError)
            line->Complete(host::Status::InternalError, {});
        else if (!line->isStreaming)
            Answer(line);
        else
            KeepAlive(*line);
    }
}

// A stream that has been quiet for a while hears a comment, as from a real host; not one a frame.
void DirectTransport::KeepAlive(Line& line) {
    const auto now = clock_();
    // The first call, and any call after bytes were sent, only restarts the wait. If that was at
    // second 100, a quiet stream gets its comment on the first Poll at second 115 or later.
    if (std::exchange(line.isHeard, false) || line.keptAliveAt == std::chrono::sys_seconds{}) {
        line.keptAliveAt = now;
        return;
    }
    if (now - line.keptAliveAt < kKeepAliveInterval) return;
    line.Send(":\n\n");
    // Send has just set isHeard; left so, the next Poll would take the comment for traffic and
    // restart the wait.
    line.isHeard = false;
    line.keptAliveAt = now;
}

namespace {

std::string DecodeFormValue(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string QueryValue(std::string_view url, std::string_view name) {
    // The leading '&' keeps "q" from matching the end of a longer name. It also means that a
    // parameter straight after the '?' is not found and reads as empty.
    const std::string key = "&" + std::string(name) + "=";
    const std::size_t at = url.find(key);
    if (at == url.npos) return {};
    const std::string_view rest = url.substr(at + key.size());
    return DecodeFormValue(rest.substr(0, rest.find('&')));
}

// The endpoint's answer: segments, each with its translation first and the original second.
std::string Translated(std::string_view url) {
    const std::string text = QueryValue(url, "q");
    const auto segment = nlohmann::json::array({fmt::format("[{}] {}", QueryValue(url, "tl"), text), text});
    // "Hi" for "fr" gives [[["[fr] Hi","Hi"]]]. json::array is spelled out because a bare list of
    // pairs that start with a string would become an object.
    const auto answer = nlohmann::json::array({nlohmann::json::array({segment})});
    return answer.dump();
}

}  // namespace

void DirectTransport::Answer(const std::shared_ptr<Line>& line) {
    const HttpRequest& request = line->request;
    if (request.url.starts_with(std::string(kTranslatorUrl) + "/translate_a/single?"))
        return line->Complete(host::Status::Ok, Translated(request.url));
    // Pages come before the host, so one whose prefix starts with kUrl hides the host's own
    // answer.
    for (const auto& [prefix, body] : pages_)
        if (request.url.starts_with(prefix)) return line->Complete(host::Status::Ok, body);
    if (!request.url.starts_with(kUrl)) {
        line->exchange->state = State::Broken;
        return;
    }
    host_->Handle({request.method, TargetOf(request.url), request.token, request.body, "direct",
                   request.isStream ? line : nullptr},
                  [&](host::Response response) {
                      // A stream's exchange stays Open with only its status set, so that Send can
                      // go on adding to it.
                      line->isStreaming = response.IsStream();
                      line->exchange->status = static_cast<int>(response.status);
                      if (!line->isStreaming) line->Complete(response.status, std::move(response.body));
                  });
}

void DirectTransport::SetHostUp(bool isUp) {
    isUp_ = isUp;
    if (isUp) return;
    // Closing the lines makes the cut last: otherwise a stream would survive if the host were up
    // again before the next Poll.
    for (const auto& weak : lines_)
        if (const auto line = weak.lock()) line->Close();
}

std::string DirectTransport::Get(std::string_view path) {
    // Goes past the log, the planned faults and isUp_, so it works while the host counts as down.
    const host::Response response = host_->OperatorGet(path);
    return response.status == host::Status::Ok ? response.body : "";
}

bool DirectTransport::Put(std::string_view path, std::string_view json) {
    return host_->OperatorPut(path, json).status == host::Status::Ok;
}

void DirectTransport::Fail(int nth, Fault fault, std::string match) {
    // `nth` counts from 1, beginning with the next matching request to be started.
    faults_.push_back({nth, fault, std::move(match)});
}

void DirectTransport::ServePage(std::string prefix, std::string body) { pages_[std::move(prefix)] = std::move(body); }

}  // namespace wk
