// Tweens: global, in real time and out-quad unless told otherwise, and dropped quietly when their target dies.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/core/task.hpp"
#include "engine/tween/ease.hpp"

namespace wk {

struct TweenState;

// A weak handle. Every call on an empty, finished or killed one does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // False follows the time scale.
    Tween SetRealTime(bool isRealTime) const;
    // Begins again each time it ends, without end and without a completion; the delay comes only once.
    Tween SetLoops() const;
    // Skipped when the owner has gone. Each of these replaces an earlier callback of its kind.
    Tween OnComplete(const Object* owner, Action callback) const;
    // For a callback that touches only the target, or that guards itself.
    Tween OnComplete(Action callback) const;
    Tween OnUpdate(const Object* owner, Action callback) const;

    bool IsActive() const;
    // Stops where it is, without completing.
    void Kill() const;

    // Waits until it has completed or was killed.
    auto operator co_await() const {
        return Until([tween = *this] { return !tween.IsActive(); });
    }

private:
    Ref<TweenState> state_;
};

class Tweens : public Ambient<Tweens> {
public:
    Tweens();
    ~Tweens();

    static void Reserve(int count);

    // `apply` gets the eased progress, and exactly 1 at the end. It only runs while the target lives.
    static Tween Run(const Object& target, float seconds, Callback<void(float)> apply);

    // From whatever `get` gives when the tween begins, after its delay.
    template <class T, class Get, class Set>
    static Tween To(const Object& target, T to, float seconds, Get get, Set set) {
        return Run(target, seconds, [from = std::optional<T>(), to, get, set](float t) mutable {
            if (!from) from = get();
            set(t == 1 ? to : Lerp(*from, to, t));
        });
    }

    // A node is the target of its moves, scales and turns; an image or a text, of its own fades.
    static void Kill(const Object& target);
    static void KillAll();

    void Update();

private:
    std::vector<std::unique_ptr<TweenState>> tweens_;
};

}  // namespace wk
