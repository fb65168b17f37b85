#include "services/http/call_queue.hpp"

namespace wk {
namespace {

constexpr std::size_t kMaxReadsUnderWay = 16;

}  // namespace

std::optional<ServiceError> ErrorOfStatus(int status) {
    switch (status) {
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
    calls_.push_back({std::move(request), std::move(completion), clock_.Polls(), clock_.Elapsed() + timeout, {}});
    StartWhatMay();
}

void CallQueue::Defer(Action action) {
    calls_.push_back({{}, [action = std::move(action)](const auto&) { action(); }, clock_.Polls(), {}, {}});
}

void CallQueue::StartWhatMay() {
    for (std::size_t i = 0; i < std::min(calls_.size(), kMaxReadsUnderWay); ++i) {
        Entry& call = calls_[i];
        if (!call.request) continue;
        const bool isRead = call.request->method == "GET";
        if (!isRead && i > 0) return;
        if (!call.exchange && clock_.Elapsed() < call.deadline) call.exchange = transport_.Start(*call.request);
        if (!isRead) return;
    }
}

std::optional<Result<std::string>> CallQueue::OutcomeOf(Entry& call) const {
    if (call.issuedInPoll == clock_.Polls()) return std::nullopt;
    if (!call.request) return std::string();
    if (!call.exchange || call.exchange->state == HttpExchange::State::Open) {
        if (clock_.Elapsed() < call.deadline) return std::nullopt;
        return ServiceError::TimedOut;
    }
    if (call.exchange->state == HttpExchange::State::Broken) return ServiceError::Unreachable;
    if (const auto error = ErrorOfStatus(call.exchange->status)) return *error;
    return std::move(call.exchange->received);
}

void CallQueue::Poll() {
    while (!calls_.empty()) {
        const auto outcome = OutcomeOf(calls_.front());
        if (!outcome) break;
        const Completion completion = std::move(calls_.front().completion);
        calls_.pop_front();
        completion(*outcome);
    }
    StartWhatMay();
}

}  // namespace wk
