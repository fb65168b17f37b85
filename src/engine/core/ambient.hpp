// A base for the engine's systems: whoever owns one decides its lifetime, and everyone else finds it by type.
#pragma once

#include "engine/core/fault.hpp"

namespace wk {

template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static bool Exists() { return current_ != nullptr; }
    static T& Current() {
        Require(current_ != nullptr, "this system is not running");
        return static_cast<T&>(*current_);
    }

protected:
    Ambient() {
        Require(current_ == nullptr, "this system is already running");
        current_ = this;
    }
    ~Ambient() { current_ = nullptr; }

private:
    static inline Ambient* current_ = nullptr;
};

}  // namespace wk
