// A callable held as std::function holds one, except that it never allocates: small captures are kept in place and
// larger ones in a pooled block. Callbacks are handed over in every frame of a battle.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/blocks.hpp"

namespace wk {

// Only function signatures get a definition, below. The declaration comes first because
// kMayBeEmpty has to name the type.
template <class Signature>
class Callback;

namespace detail {

// What can be empty, and is taken as empty rather than as a callable that fails.
template <class T>
inline constexpr bool kMayBeEmpty = std::is_pointer_v<T> || std::is_member_pointer_v<T>;
template <class Signature>
inline constexpr bool kMayBeEmpty<std::function<Signature>> = true;
template <class Signature>
inline constexpr bool kMayBeEmpty<Callback<Signature>> = true;

}  // namespace detail

// Hides the callable's type behind a table of functions. storage_ holds either the callable or a
// pointer to its pooled block, and ops_ knows which. A null ops_ means empty, and then storage_
// holds nothing to destroy.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    // Room for a handle, a pointer and two more handles, as `WhileAlive(this, [this, a, b] {...})` needs.
    static constexpr std::size_t kInPlace = 56;

    Callback() noexcept = default;
    Callback(std::nullptr_t) noexcept {}
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> &&
                 !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    Callback(F&& callable) {
        using Fn = std::decay_t<F>;
        // A null function pointer or an empty std::function leaves ops_ null, so the emptiness
        // still shows in the bool test.
        if constexpr (detail::kMayBeEmpty<Fn>) {
            if (!callable) return;
        }
        if constexpr (IsInPlace<Fn>()) {
            ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(callable));
            ops_ = &kInPlaceOps<Fn>;
        } else {
            ::new (static_cast<void*>(storage_)) Fn*(MakePooled<Fn>(std::forward<F>(callable)));
            ops_ = &kPooledOps<Fn>;
        }
    }

    Callback(const Callback& other) : ops_(other.ops_) {
        if (ops_) ops_->copy(other.storage_, storage_);
    }
    // The source is emptied as well, since the move operation ends its callable and its destructor
    // must not do so again.
    Callback(Callback&& other) noexcept : ops_(std::exchange(other.ops_, nullptr)) {
        if (ops_) ops_->move(other.storage_, storage_);
    }
    ~Callback() { Reset(); }

    Callback& operator=(const Callback& other) {
        // Copies into a temporary first, so if the copy throws, the present callable is still
        // there.
        if (this != &other) *this = Callback(other);
        return *this;
    }
    Callback& operator=(Callback&& other) noexcept {
        // Without this test, Reset would destroy the very callable about to be moved.
        if (this == &other) return *this;
        Reset();
        ops_ = std::exchange(other.ops_, nullptr);
        if (ops_) ops_->move(other.storage_, storage_);
        return *this;
    }
    Callback& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_constructible_v<Callback, F &&>)
    Callback& operator=(F&& callable) {
        return *this = Callback(std::forward<F>(callable));
    }

    explicit operator bool() const noexcept { return ops_ != nullptr; }
    friend bool operator==(const Callback& callback, std::nullptr_t) noexcept { return !callback; }

    // Must not be called while empty: ops_ is followed without a check, where std::function would
    // throw.
    R operator()(Args... args) const { return ops_->invoke(storage_, std::forward<Args>(args)...); }

private:
    struct Ops {
        R (*invoke)(std::byte* storage, Args&&... args);
        // Both tables fill this in for their type, so a callable that can only be moved does not
        // compile.
        void (*copy)(const std::byte* from, std::byte* to);
        void (*move)(std::byte* from, std::byte* to) noexcept;  // and ends the one moved from
        void (*destroy)(std::byte* storage) noexcept;
    };

    template <class Fn>
    static constexpr bool IsInPlace() {
        // Moving a Callback is noexcept, so a callable whose move may throw goes to a block, where
        // only its pointer moves. So does one over 56 bytes, such as a capture of eight 8-byte
        // pointers.
        return sizeof(Fn) <= kInPlace && alignof(Fn) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<Fn>;
    }

    template <class Fn>
    static Fn& InPlace(std::byte* storage) {
        // The same bytes hold objects of different types over time, and std::launder makes the
        // pointer refer to the present one.
        return *std::launder(reinterpret_cast<Fn*>(storage));
    }
    template <class Fn>
    static Fn*& Pooled(std::byte* storage) {
        return *std::launder(reinterpret_cast<Fn**>(storage));
    }

    template <class Fn, class Source>
    static Fn* MakePooled(Source&& source) {
        // The size picks the free list, so the block must be given back with the same sizeof(Fn).
        void* block = detail::TakeBlock(sizeof(Fn));
        try {
            return ::new (block) Fn(std::forward<Source>(source));
        } catch (...) {
            // A constructor that throws leaves no callable to own the block, so it is returned
            // here.
            detail::GiveBlock(block, sizeof(Fn));
            throw;
        }
    }

    template <class Fn>
    static R Invoke(Fn& callable, Args&&... args) {
        // For a void signature the callable may return something, which is dropped.
        if constexpr (std::is_void_v<R>)
            std::invoke(callable, std::forward<Args>(args)...);
        else
            return std::invoke(callable, std::forward<Args>(args)...);
    }

    template <class Fn>
    static constexpr Ops kInPlaceOps = {
        [](std::byte* storage, Args&&... args) -> R {
            return Invoke(InPlace<Fn>(storage), std::forward<Args>(args)...);
        },
        [](const std::byte* from, std::byte* to) {
            ::new (static_cast<void*>(to)) Fn(InPlace<Fn>(const_cast<std::byte*>(from)));
        },
        [](std::byte* from, std::byte* to) noexcept {
            ::new (static_cast<void*>(to)) Fn(std::move(InPlace<Fn>(from)));
            // The source's ops_ is already null, so nothing else would run this destructor.
            InPlace<Fn>(from).~Fn();
        },
        [](std::byte* storage) noexcept { InPlace<Fn>(storage).~Fn(); },
    };

    template <class Fn>
    static constexpr Ops kPooledOps = {
        [](std::byte* storage, Args&&... args) -> R {
            return Invoke(*Pooled<Fn>(storage), std::forward<Args>(args)...);
        },
        [](const std::byte* from, std::byte* to) {
            ::new (static_cast<void*>(to))
                Fn*(MakePooled<Fn>(std::as_const(*Pooled<Fn>(const_cast<std::byte*>(from)))));
        },
        [](std::byte* from, std::byte* to) noexcept { ::new (static_cast<void*>(to)) Fn*(Pooled<Fn>(from)); },
        [](std::byte* storage) noexcept {
            Fn* callable = Pooled<Fn>(storage);
            // The block is raw memory to the pool, so the callable is ended by hand before it goes
            // back.
            callable->~Fn();
            detail::GiveBlock(callable, sizeof(Fn));
        },
    };

    void Reset() noexcept {
        // ops_ is cleared before the callable is destroyed, so a destructor that reaches back to
        // this Callback finds it empty.
        if (const Ops* ops = std::exchange(ops_, nullptr)) ops->destroy(storage_);
    }

    // Mutable, so that the const call operator can run a callable that changes its own captures.
    alignas(std::max_align_t) mutable std::byte storage_[kInPlace];
    const Ops* ops_ = nullptr;
};

}  // namespace wk
