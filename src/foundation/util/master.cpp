#include "foundation/util/master.hpp"

#include <fmt/format.h>

#include <charconv>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/image.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace wk {
namespace {

constexpr float kWholePercent = 100;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

template <class Target>
Task AnimateIE(Ref<Target> target, std::vector<Sprite> sprites, float fps, bool isLoop, int firstNumber,
               AnimationOptions options) {
    const bool isReal = options.isUsingUnscaleTime;
    const double period = 1 / static_cast<double>(fps);
    do {
        co_await NextFrame();
        // Deadlines, since a period is rarely a whole number of frames.
        double due = isReal ? Time::Real() : Time::Game();
        for (int i = 0; i < std::ssize(sprites); ++i) {
            if (!target) co_return;
            target->sprite = sprites[i];
            if (options.onRun) options.onRun(firstNumber + i);
            due += period;
            co_await (isReal ? UntilRealTime(due) : UntilGameTime(due));
        }
        if (options.onComplete) options.onComplete();
    } while (isLoop);
}

template <class Target>
TaskHandle Animate(Target& target, std::vector<Sprite> sprites, float fps, bool isLoop, int firstNumber,
                   Component& owner, AnimationOptions options) {
    if (!sprites.empty()) target.sprite = sprites.front();
    return owner.Start(AnimateIE<Target>(target, std::move(sprites), fps, isLoop, firstNumber, std::move(options)));
}

// Empty when malformed.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const char *next = version.data(), *end = next + version.size();; ++next) {
        const auto [rest, error] = std::from_chars(next, end, numbers.emplace_back());
        if (error != std::errc{} || *next == '-' || (rest != end && *rest != '.')) return {};
        if ((next = rest) == end) break;
    }
    return numbers.size() >= 2 && numbers.size() <= 4 ? numbers : std::vector<int>{};
}

}  // namespace

ListenerId Master::AddEventTriggerListener(EventTrigger& trigger, PointerEvent eventType, const Object* owner,
                                           std::function<void(const Pointer&)> callback) {
    return trigger.On(eventType).Add(owner, std::move(callback));
}

void Master::RemoveEventTriggerListener(EventTrigger& trigger, PointerEvent eventType, ListenerId callback) {
    trigger.On(eventType).Remove(callback);
}

void Master::RemoveAllEventTriggerListener(EventTrigger& trigger, PointerEvent eventType) {
    trigger.On(eventType).Clear();
}

Task Master::WaitAndDoIE(float time, Action onComplete, bool isUsingUnscaleTime) {
    co_await Seconds(time, isUsingUnscaleTime);
    Call(std::move(onComplete));
}

Task Master::RepeatCall(float timeRate, std::function<void(int)> action, bool isUsingUnscaleTime) {
    return RepeatCall(timeRate, std::numeric_limits<int>::max(), std::move(action), isUsingUnscaleTime);
}

Task Master::RepeatCall(float timeRate, Action action, bool isUsingUnscaleTime) {
    co_await NextFrame();
    for (;; co_await Seconds(timeRate, isUsingUnscaleTime))
        if (action) action();
}

Task Master::RepeatCall(float timeRate, int callTimes, std::function<void(int)> action, bool isUsingUnscaleTime) {
    for (int i = 0; i < callTimes; ++i) {
        if (action) action(i);
        co_await Seconds(timeRate, isUsingUnscaleTime);
    }
}

Task Master::WaitForEndOfFrame(Action action) {
    co_await EndOfFrame();
    Call(std::move(action));
}

Task Master::WaitForFrame(Action action, int frame) {
    co_await Frames(frame);
    Call(std::move(action));
}

TaskHandle Master::PlayAnimationFPS(SpriteRenderer& target, std::vector<Sprite> sprites, float fps, bool isLoop,
                                    Component& owner, AnimationOptions options) {
    return Animate(target, std::move(sprites), fps, isLoop, 0, owner, std::move(options));
}

TaskHandle Master::PlayAnimationFPS(Image& target, std::vector<Sprite> sprites, float fps, bool isLoop,
                                    Component& owner, AnimationOptions options) {
    return Animate(target, std::move(sprites), fps, isLoop, 1, owner, std::move(options));
}

bool Master::RandomRate(float rate) { return Random::Range(0.0f, kWholePercent) < rate; }

int Master::RandomRate(std::span<const float> listRate) {
    const float draw = Random::Range(0.0f, kWholePercent);
    float lower = 0;
    int slot = 0;
    for (; slot < std::ssize(listRate) && !(lower <= draw && draw < lower + listRate[slot]); ++slot)
        lower += listRate[slot];
    return slot;
}

int Master::RandomRangeExcept(int start, int end, std::span<const int> excepts) {
    std::vector<int> allowed;
    for (int value = start; value < end; ++value)
        if (std::ranges::find(excepts, value) == excepts.end()) allowed.push_back(value);
    return allowed.empty() ? start : RandomInList(allowed);
}

int Master::IncreaseValues(int startValue, int times, int increasePercent) {
    const float factor = 1 + ToFloat(increasePercent) / kWholePercent;
    int value = startValue;
    for (int i = 0; i < times; ++i) {
        const int next = ToInt(ToFloat(value) * factor);
        if (next < 0) return std::numeric_limits<int>::max();
        if (next == std::exchange(value, next)) break;  // no later step would change it either
    }
    return value;
}

Number Master::IncreaseValues(Number startValue, int times, int increasePercent) {
    for (int i = 0; i < times; ++i)
        startValue.AddNumberSelf(startValue.Multiply(ToFloat(increasePercent) / kWholePercent));
    return startValue;
}

Number Master::GetTotalMoneyUpgrade(Number startValue, int times, int increasePercent) {
    Number total;
    for (int i = 0; i < times; ++i) {
        total.AddNumberSelf(startValue);
        startValue = IncreaseValues(std::move(startValue), 1, increasePercent);
    }
    return total;
}

std::string Master::ConvertSecond(int second) {
    if (second < kMinute) return fmt::format("{:02}", second);
    if (second < kHour) return ConvertSecond2(second);
    const std::string time = fmt::format("{:02}:{}", second % kDay / kHour, ConvertSecond2(second));
    return second < kDay ? time : fmt::format("{}d {}", second / kDay, time);
}

std::string Master::ConvertSecond2(int second) {
    return fmt::format("{:02}:{:02}", second % kHour / kMinute, second % kMinute);
}

std::string Master::ConvertSecondWithPara(int second) {
    if (second < kMinute) return fmt::format("{}s", second);
    if (second >= 2 * kDay) return "> 2 days";
    const std::string rest = fmt::format("{:02}m {:02}s", second % kHour / kMinute, second % kMinute);
    return second < kHour ? rest : fmt::format("{:02}h {}", second / kHour, rest);
}

std::string Master::ConvertMinute(int minute) {
    constexpr int kMinutesPerHour = kHour / kMinute;
    constexpr int kMinutesPerDay = kDay / kMinute;
    if (minute < kMinutesPerHour) return fmt::format("{}m", minute);
    const std::string rest =
        fmt::format("{:02}h {:02}m", minute % kMinutesPerDay / kMinutesPerHour, minute % kMinutesPerHour);
    return minute < kMinutesPerDay ? rest : fmt::format("{:02}d {}", minute / kMinutesPerDay, rest);
}

std::string Master::FloatText(float value) {
    constexpr float kFirstExponent = 1e7f;
    return std::abs(value) < kFirstExponent ? fmt::format("{:.7g}", value) : fmt::format("{:.0f}", value);
}

std::string Master::ColorRichText(std::string_view st, std::string_view hexaColor) {
    return fmt::format("<color=#{}>{}</color>", hexaColor, st);
}

int Master::CheckVer(std::string_view firstVer, std::string_view secondVer) {
    const auto first = VersionNumbers(firstVer);
    const auto second = VersionNumbers(secondVer);
    if (first.empty() || second.empty() || first == second) return 0;
    return first < second ? -1 : 1;
}

bool Master::IsVersion(std::string_view text) { return !VersionNumbers(text).empty(); }

void Master::ChangeAlpha(Drawable& target, float a) { target.color.a = a; }

Canvas* Master::GetTopmostCanvas(const Component& component) {
    Canvas* topmost = nullptr;
    for (const Node* node = &component.node(); node; node = node->Parent())
        if (auto* canvas = node->Get<Canvas>(); canvas && node->IsActiveInHierarchy()) topmost = canvas;
    return topmost;
}

}  // namespace wk
