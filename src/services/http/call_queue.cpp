/*
 * Keeps calls in one vector: the first `waiting_` entries are the queue in order, and the rest are
 * spent entries kept for reuse. A request is filled in the slot just past the queue, joins it when
 * sent, and starts as soon as the order allows. The poll completes calls strictly from the front,
 * so an early answer waits for those before it.
 */
#include "services/http/call_queue.hpp"

namespace wk {
namespace {

// Counts places from the front of the queue, so deferred answers take up places too.
constexpr std::size_t kMaxReadsUnderWay = 16;

}  // namespace

std::optional<ServiceError> ErrorOfStatus(int status) {
    switch (status) {
        // No other status is a success: a 204 or a 302 ends as `HostFailed`.
        case 200: return std::nullopt;
        case 400:
        case 413: return ServiceError::Invalid;
        case 401: return ServiceError::Unauthorized;
        case 403: return ServiceError::Denied;
        case 409: return ServiceError::Taken;
        case 429: return ServiceError::TooManyAttempts;
        default: return ServiceError::HostFailed;
    }
}

void CallQueue::Add(HttpRequest request, Completion completion, std::chrono::seconds timeout) {
    Prepare() = std::move(request);
    Send(std::move(completion), timeout);
}

// Gives the slot without counting it as waiting. Nothing may be deferred between `Prepare` and
// `Send`, since it would take the same slot.
CallQueue::Entry& CallQueue::Append() {
    if (waiting_ == calls_.size()) calls_.emplace_back();
    return calls_[waiting_];
}

HttpRequest& CallQueue::Prepare() {
    HttpRequest& request = Append().request;
    request.method = "GET";
    request.url.clear();
    request.token.clear();
    request.body.clear();
    request.isStream = false;
    isPrepared_ = true;
    return request;
}

void CallQueue::Send(Completion completion, std::chrono::seconds timeout) {
    Require(std::exchange(isPrepared_, false), "a call was sent without being prepared");
    Entry& call = calls_[waiting_++];
    call.hasRequest = true;
    call.completion = std::move(completion);
    call.issuedInPoll = clock_.Polls();
    // The time spent waiting in the queue counts: with 15 s allowed, a call held back for 14 s has
    // 1 s left.
    call.deadline = clock_.Elapsed() + timeout;
    StartWhatMay();
}

void CallQueue::Defer(Action action) {
    Entry& call = Append();
    ++waiting_;
    call.hasRequest = false;
    call.completion = [action = std::move(action)](const auto&) { action(); };
    call.issuedInPoll = clock_.Polls();
    call.deadline = {};
}

void CallQueue::Clear() {
    for (std::size_t i = 0; i < waiting_; ++i) {
        calls_[i].completion = nullptr;
        calls_[i].exchange.reset();
    }
    waiting_ = 0;
}

void CallQueue::StartWhatMay() {
    // For GET, GET, PUT, GET the two reads start at once and the scan stops at the PUT. That
    // starts when it has come to the front, and the last GET only after it has completed.
    for (std::size_t i = 0; i < std::min(waiting_, kMaxReadsUnderWay); ++i) {
        Entry& call = calls_[i];
        if (!call.hasRequest) continue;
        const bool isRead = call.request.method == "GET";
        if (!isRead && i > 0) return;
        if (!call.exchange && clock_.Elapsed() < call.deadline) call.exchange = transport_.Start(call.request);
        if (!isRead) return;
    }
}

std::optional<Result<std::string>> CallQueue::OutcomeOf(Entry& call) const {
    // Even an answer that is already there waits for a later poll, so a completion does not run
    // inside the call that issued it.
    if (call.issuedInPoll == clock_.Polls()) return std::nullopt;
    if (!call.hasRequest) return std::string();
    if (!call.exchange || call.exchange->state == HttpExchange::State::Open) {
        if (clock_.Elapsed() < call.deadline) return std::nullopt;
        return ServiceError::TimedOut;
    }
    if (call.exchange->state == HttpExchange::State::Broken) return ServiceError::Unreachable;
    if (const auto error = ErrorOfStatus(call.exchange->status)) return *error;
    return std::move(call.exchange->received);
}

void CallQueue::Poll() {
    while (waiting_ > 0) {
        auto outcome = OutcomeOf(calls_.front());
        if (!outcome) break;
        // Taken out, and the entry retired, before the completion runs, because that may add calls
        // and make the vector move its entries, or clear the queue. With three waiting, A B C
        // becomes B C A and two wait.
        const Completion completion = std::move(calls_.front().completion);
        std::unique_ptr<HttpExchange> exchange = std::move(calls_.front().exchange);
        // The finished entry goes behind the waiting ones, where its strings wait for the next call.
        std::rotate(calls_.begin(), calls_.begin() + 1, calls_.begin() + static_cast<std::ptrdiff_t>(waiting_));
        --waiting_;
        completion(*outcome);
        // The answer's room goes back with the exchange, for the transport to give to the next.
        if (exchange && *outcome) exchange->received = std::move(*outcome).Take();
    }
    // Completed calls have made room, so the next ones leave in this same poll.
    StartWhatMay();
}

}  // namespace wk
