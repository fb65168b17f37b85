/*
 * Cuts the text arriving on one open connection into events, each ended by an empty line, and
 * parses their data as JSON. `Next` moves new bytes into `unread_` and takes one block at a time
 * from its front; `Failure` judges the connection by its state, its status and a deadline that
 * each arrival pushes back.
 */
#include "services/http/event_stream.hpp"

#include "services/http/call_queue.hpp"

namespace wk {
namespace {

// Three of the host's keep-alive comments missed.
constexpr std::chrono::seconds kLongestSilence{45};

// From "event: put\ndata: 5", the prefix "data: " gives "5". The first matching line wins, and the
// result points into the block.
std::string_view Field(std::string_view block, std::string_view prefix) {
    while (!block.empty()) {
        const std::string_view line = block.substr(0, block.find('\n'));
        if (line.starts_with(prefix)) return line.substr(prefix.size());
        block.remove_prefix(std::min(line.size() + 1, block.size()));
    }
    return {};
}

}  // namespace

EventStream::EventStream(HttpTransport& transport, const ServiceClock& clock, std::string url, std::string token,
                         bool isRepeatSkipped)
    : clock_(clock), exchange_(transport.Start({.url = std::move(url), .token = std::move(token), .isStream = true})),
      openedInPoll_(clock.Polls()), deadline_(clock.Elapsed() + kCallTimeout), isRepeatSkipped_(isRepeatSkipped) {}

std::optional<EventStream::Item> EventStream::Next() {
    // Until the status is 200 nothing is read, so the body of a refusal is not taken for events.
    if (openedInPoll_ == clock_.Polls() || ErrorOfStatus(exchange_->status)) return std::nullopt;
    if (!exchange_->received.empty()) {
        // Cleared rather than taken, so that its room serves the next arrival.
        unread_ += exchange_->received;
        exchange_->received.clear();
        deadline_ = clock_.Elapsed() + kLongestSilence;
    }
    // An unfinished block stays for a later poll: "event: a\ndata: 1\n\neve" gives one event and
    // keeps "eve".
    for (std::size_t end = 0; !isGarbled_ && (end = unread_.find("\n\n")) != std::string::npos;) {
        block_.assign(unread_, 0, end);
        unread_.erase(0, end + 2);
        const std::string_view name = Field(block_, "event: ");
        // A block without a name, such as a keep-alive comment, has done its work by moving the
        // deadline.
        if (name.empty()) continue;
        if (isRepeatSkipped_) {
            if (block_ == lastBlock_) continue;
            lastBlock_ = block_;
        }
        if (auto data = Snapshot::Parse(Field(block_, "data: "))) return Item{std::string(name), std::move(*data)};
        // Final: no later event is read, even if it is well formed.
        isGarbled_ = true;
    }
    return std::nullopt;
}

std::optional<ServiceError> EventStream::Failure() const {
    if (isGarbled_) return ServiceError::HostFailed;
    if (exchange_->state == HttpExchange::State::Open)
        return clock_.Elapsed() < deadline_ ? std::nullopt : std::optional(ServiceError::TimedOut);
    if (exchange_->state == HttpExchange::State::Broken) return ServiceError::Unreachable;
    // A stream is not meant to end, so even a clean end with status 200 counts as `Unreachable`.
    return ErrorOfStatus(exchange_->status).value_or(ServiceError::Unreachable);
}

}  // namespace wk
