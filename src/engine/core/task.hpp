// Frame-driven tasks: coroutines that a component starts, and the things they can wait for.
//
// Parameters go by value, and a task is never a capturing lambda: both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/blocks.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/time.hpp"

namespace wk {

class Routine;

// What a suspended task is waiting for. Every wait lasts until the next frame at least, except for the frame's end.
struct Wait {
    enum class Kind : std::uint8_t { Frame, RealTime, GameTime, Condition, EndOfFrame };

    Kind kind = Kind::Frame;
    std::int64_t frame = Time::Frame() + 1;
    double time = 0;
    bool (*isMet)(void*) = nullptr;
    void* condition = nullptr;

    bool await_ready() const { return kind == Kind::Frame && frame <= Time::Frame(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        Suspend(*task.promise().routine, task);
    }
    void await_resume() const {}

private:
    void Suspend(Routine& routine, std::coroutine_handle<> task) const;
};

namespace detail {

// A battle starts and ends hundreds of short tasks a second; their frames are kept for the next of their size.
struct PromiseBase {
    static void* operator new(std::size_t size) { return TakeBlock(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { GiveBlock(frame, size); }

    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> task) const noexcept {
            return task.promise().caller;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { std::terminate(); }

    Routine* routine = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
    void Take() const {}
};

}  // namespace detail

// Does nothing until it is started (`Component::Start`) or awaited by another task, as part of which it then runs.
template <class T>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : detail::Promise<T> {
        TaskOf get_return_object() { return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    TaskOf(TaskOf&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~TaskOf() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        frame_.promise().routine = caller.promise().routine;
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() { return frame_.promise().Take(); }

private:
    friend class Routine;

    explicit TaskOf(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Task = TaskOf<void>;

// A weak handle to a started task.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Routine& routine);

    bool IsRunning() const;
    // Harmless on an empty or finished handle. A task that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<Routine> routine_;
};

// No wait at all for a count of zero or less.
inline Wait Frames(int count) { return {.frame = Time::Frame() + count}; }
inline Wait NextFrame() { return Frames(1); }
inline Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }
// Deadlines on `Time::Real` and `Time::Game`, for repeats that must not drift.
inline Wait UntilRealTime(double time) { return {.kind = Wait::Kind::RealTime, .time = time}; }
inline Wait UntilGameTime(double time) { return {.kind = Wait::Kind::GameTime, .time = time}; }
inline Wait RealSeconds(float seconds) { return UntilRealTime(Time::Real() + static_cast<double>(seconds)); }
inline Wait GameSeconds(float seconds) { return UntilGameTime(Time::Game() + static_cast<double>(seconds)); }
inline Wait Seconds(float seconds, bool isRealTime) { return isRealTime ? RealSeconds(seconds) : GameSeconds(seconds); }

// Waits until a condition holds. It is asked at once, and then once a frame.
template <class Predicate>
class Until {
public:
    explicit Until(Predicate predicate) : predicate_(std::move(predicate)) {}

    bool await_ready() { return static_cast<bool>(predicate_()); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        const auto isMet = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
        Wait{.kind = Wait::Kind::Condition, .isMet = isMet, .condition = this}.await_suspend(task);
    }
    void await_resume() const {}

private:
    Predicate predicate_;
};

// A result that arrives later. Copies share it: one side resolves, the other awaits or looks.
template <class T>
class Future {
public:
    void Resolve(T value) const { *result_ = std::move(value); }
    bool IsReady() const { return result_->has_value(); }
    const T& Result() const { return result_->value(); }

    TaskOf<T> operator co_await() const { return Await(*this); }

private:
    static TaskOf<T> Await(Future future) {
        co_await Until([&future] { return future.IsReady(); });
        co_return future.Result();
    }

    // A service call makes one for every request.
    std::shared_ptr<std::optional<T>> result_ =
        std::allocate_shared<std::optional<T>>(detail::BlockAllocator<std::optional<T>>());
};

}  // namespace wk
