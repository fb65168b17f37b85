// A multicast event: synchronous, ordered, re-entrant, and safe against any change made while it is being raised.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"

namespace wk {

enum class ListenerId : std::uint32_t { None };

// A listener added during a dispatch waits for the next one; one removed during it is not called any more.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    // The subscription ends with its owner.
    ListenerId Add(const Object* owner, Handler handler) { return Append({owner, true, std::move(handler)}); }
    // For a handler that captures nothing that can die.
    ListenerId AddUnowned(Handler handler) { return Append({{}, false, std::move(handler)}); }
    // Replaces every listener.
    ListenerId Set(const Object* owner, Handler handler) {
        Clear();
        return Add(owner, std::move(handler));
    }

    void Remove(const Object* owner) {
        RemoveIf([owner = Ref<const Object>(owner)](const Listener& listener) { return listener.owner == owner; });
    }
    void Remove(ListenerId id) {
        RemoveIf([id](const Listener& listener) { return listener.id == id; });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool HasListeners() const {
        if (!listeners_) return false;
        for (const auto& listener : *listeners_)
            if (listener->IsActive()) return true;
        return false;
    }

    void operator()(Args... args) const {
        const auto snapshot = listeners_;  // outlives the event itself, should a listener destroy it
        if (!snapshot) return;
        for (const auto& listener : *snapshot)
            if (listener->IsActive()) listener->handler(args...);
    }

private:
    struct Listener {
        Ref<const Object> owner;
        bool isOwned;
        Handler handler;
        ListenerId id = ListenerId::None;
        bool isRemoved = false;

        bool IsActive() const { return !isRemoved && (!isOwned || owner); }
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    // The list is copied only while a dispatch is walking it.
    List& Writable() {
        if (!listeners_)
            listeners_ = std::make_shared<List>();
        else if (listeners_.use_count() > 1)
            listeners_ = std::make_shared<List>(*listeners_);
        return *listeners_;
    }

    ListenerId Append(Listener listener) {
        if (!listener.handler) return ListenerId::None;
        if (listeners_ && listeners_->size() == listeners_->capacity())
            RemoveIf([](const Listener& old) { return !old.IsActive(); });
        listener.id = ListenerId{++lastId_};
        return Writable().emplace_back(std::make_shared<Listener>(std::move(listener)))->id;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!listeners_) return;
        std::erase_if(Writable(), [&](const auto& listener) { return listener->isRemoved = matches(*listener); });
    }

    std::shared_ptr<List> listeners_;
    std::uint32_t lastId_ = 0;
};

}  // namespace wk
