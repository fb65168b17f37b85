/*
 * Keeps the running tweens in one list and moves them on with each Update. Run appends a state and
 * hands back a weak handle, through which the chained setters write into that state. A kill, by
 * handle, by target or at the natural end, only marks the state as gone; the sweep at the end of
 * Update frees it. That lets callbacks start and kill tweens while the list is being walked.
 */
#include "engine/tween/tween.hpp"

#include "engine/math/scalar.hpp"

namespace wk {

// Pooled, since a battle starts and ends tweens by the hundred.
struct TweenState : Object, detail::Pooled {
    bool IsActive() const { return IsAlive() && target; }
    void Kill() { MarkGone(); }

    void Step() {
        constexpr float kSlack = 1e-5f;  // frame lengths do not add up exactly
        elapsed += isRealTime ? Time::RealDelta() : Time::GameDelta();
        const float running = elapsed - delay;
        if (running < 0) return;
        // A length of 0 is done on its first step past the delay, so the division below never
        // meets it.
        const bool isDone = running + kSlack >= seconds;
        apply(isDone ? 1 : Evaluate(ease, running / seconds));
        if (onUpdate && updateOwner) onUpdate();
        // The setter or the update callback may have killed the tween or its target, and then
        // neither a new round nor a completion follows.
        if (!isDone || !IsActive()) return;
        if (isLooping) {
            // Takes off one round but not the delay, and carries the overshoot over: with a delay
            // of 0.2 and a length of 0.5, an elapsed 0.73 becomes 0.23, already 0.03 into the next
            // round.
            elapsed -= seconds > 0 ? seconds : running;
            return;
        }
        // Gone before the callback runs, so a callback that asks finds the tween finished.
        Kill();
        if (onComplete && completionOwner) onComplete();
    }

    Ref<const Object> target;
    Ref<const Object> completionOwner;
    Ref<const Object> updateOwner;
    float seconds = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool isRealTime = true;
    bool isLooping = false;
    Callback<void(float)> apply;
    Action onUpdate;
    Action onComplete;
};

Tween::Tween(TweenState& state) : state_(state) {}

Tween Tween::SetEase(Ease ease) const {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween Tween::SetRealTime(bool isRealTime) const {
    if (state_) state_->isRealTime = isRealTime;
    return *this;
}

Tween Tween::SetLoops() const {
    if (state_) state_->isLooping = true;
    return *this;
}

Tween Tween::OnComplete(const Object* owner, Action callback) const {
    if (state_) {
        state_->completionOwner = owner;
        state_->onComplete = std::move(callback);
    }
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    return state_ ? OnComplete(state_->target.Get(), std::move(callback)) : *this;
}

Tween Tween::OnUpdate(const Object* owner, Action callback) const {
    if (state_) {
        state_->updateOwner = owner;
        state_->onUpdate = std::move(callback);
    }
    return *this;
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }

void Tween::Kill() const {
    if (state_) state_->Kill();
}

// Both are defined here because the list's unique_ptrs need the whole of TweenState, which the
// header only declares.
Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::Reserve(int count) { Current().tweens_.reserve(count); }

Tween Tweens::Run(const Object& target, float seconds, Callback<void(float)> apply) {
    // The state lives on the heap, so this reference holds even when the list grows later.
    TweenState& state = *Current().tweens_.emplace_back(std::make_unique<TweenState>());
    state.target = target;
    state.seconds = seconds > 0 ? seconds : 0;  // a distance of 0 at a velocity of 0 is NaN
    state.apply = std::move(apply);
    return Tween(state);
}

void Tweens::Kill(const Object& target) {
    for (const auto& tween : Current().tweens_)
        if (tween->target == Ref<const Object>(target)) tween->Kill();
}

void Tweens::KillAll() {
    for (const auto& tween : Current().tweens_) tween->Kill();
}

void Tweens::Update() {
    // By index, up to the present count: what a callback starts takes its first step in the next update.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i)
        if (tweens_[i]->IsActive()) tweens_[i]->Step();
    // Only after the loop, since erasing within it would shift the indices and destroy a state
    // whose callback is still running.
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace wk
