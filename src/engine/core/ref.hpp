// Objects that can be referred to weakly, and the handle that knows when its object is gone.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/callback.hpp"

namespace wk {

namespace detail {

// One stamp for each object slot. A handle remembers the stamp it saw: one more means the object is gone but its
// memory stands until the end of the frame, anything else that it has been freed. Slot 0 serves null handles.
inline std::vector<std::uint32_t> objectStamps{2};

[[noreturn]] void DeadHandle(const std::type_info& pointerType, bool isNull);

}  // namespace detail

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return detail::objectStamps[slot_] == stamp_; }

protected:
    void MarkGone() { detail::objectStamps[slot_] = stamp_ + 1; }

private:
    template <class>
    friend class Ref;

    std::uint32_t slot_;
    std::uint32_t stamp_;
};

// Reads as null from the moment its object is destroyed. `->` still works for the rest of that frame, so the code
// that destroyed something can finish its step; after that it stops the program with a message.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : object_(object) {
        if (!object) return;
        slot_ = static_cast<const Object*>(object)->slot_;
        stamp_ = static_cast<const Object*>(object)->stamp_;
    }
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return detail::objectStamps[slot_] == stamp_; }
    T* Get() const { return *this ? object_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (detail::objectStamps[slot_] - stamp_ > 1) [[unlikely]]
            detail::DeadHandle(typeid(T*), slot_ == 0);
        return object_;
    }

    // Identity, which outlasts the object.
    bool operator==(const Ref& other) const { return slot_ == other.slot_ && stamp_ == other.stamp_; }

private:
    T* object_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t stamp_ = 0;
};

using Action = Callback<void()>;

// Runs an optional callback. Taken by value, so the callback may reassign the field it came from.
template <class Optional, class... Args>
void Call(Optional callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

// Wraps a callback that is handed to something longer-lived than its owner: it does nothing once the owner is gone.
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback) {
    return [owner = Ref<const Object>(owner), callback = std::move(callback)]<class... Args>(Args&&... args) {
        if (owner) callback(std::forward<Args>(args)...);
    };
}

}  // namespace wk
