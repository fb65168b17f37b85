// How a service call ends, and the handle by which a caller waits for that.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "engine/core/fault.hpp"
#include "engine/core/task.hpp"

namespace wk {

enum class ServiceError {
    Unreachable,
    TimedOut,
    Unauthorized,  // nobody signed in, a session the host does not know, or a wrong passphrase
    Denied,
    Invalid,  // malformed or too large
    Taken,
    TooManyAttempts,
    HostFailed,
};

// Asking again would change nothing.
inline bool IsRefusal(std::optional<ServiceError> error) {
    return error == ServiceError::Unauthorized || error == ServiceError::Denied || error == ServiceError::Invalid;
}

// For logs.
std::string_view ErrorText(ServiceError error);

// True when the call succeeded. A failure holds no value, so it cannot be mistaken for an absent node.
template <class T = std::monostate>
class Result {
public:
    Result(T value = {}) : value_(std::move(value)) {}
    Result(ServiceError error) : error_(error) {}

    explicit operator bool() const { return !error_; }
    std::optional<ServiceError> Error() const { return error_; }
    std::string_view ErrorText() const { return error_ ? wk::ErrorText(*error_) : ""; }

    const T& operator*() const {
        Require(!error_, "the value of a failed service call was used");
        return value_;
    }
    const T* operator->() const { return &**this; }
    // The value, leaving a husk.
    T Take() && { return std::move(value_); }

private:
    T value_{};
    std::optional<ServiceError> error_;
};

// A call under way. `co_await` it, give it a callback, or let it go: it is carried out all the same.
template <class T = std::monostate>
class Pending : public Future<Result<T>> {
public:
    using Callback = std::function<void(const Result<T>&)>;

    // One callback, given in the frame of the call. It is dropped with its owner.
    void Then(const Object* owner, Callback callback) const {
        Require(!this->IsReady(), "a callback was given to a finished service call");
        *callback_ = WhileAlive(owner, std::move(callback));
    }

    void Resolve(Result<T> result) const {
        Future<Result<T>>::Resolve(std::move(result));
        Call(std::exchange(*callback_, {}), this->Result());
    }

private:
    std::shared_ptr<Callback> callback_ = std::allocate_shared<Callback>(detail::BlockAllocator<Callback>());
};

}  // namespace wk
