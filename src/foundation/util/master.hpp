// The short names by which every feature reaches the small shared operations; each lives in its own home.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delays.hpp"
#include "engine/core/stage.hpp"
#include "engine/input/event_trigger.hpp"
#include "engine/tween/frame_animation.hpp"
#include "foundation/number/chance.hpp"
#include "foundation/number/growth.hpp"
#include "foundation/text/formats.hpp"
#include "foundation/text/versions.hpp"

namespace wk {

// Pointers and references to these two are enough here; the bodies that look inside them are in
// the source file.
class Canvas;
class Drawable;

// Holds no state: its members are static, and nearly all pass their arguments straight on. To
// change what an operation does, change it in its home, where callers that don't come through here
// get it too.
class Master {
public:
    // Pointer listeners

    static ListenerId AddEventTriggerListener(EventTrigger& trigger, PointerEvent eventType, const Object* owner,
                                              std::function<void(const Pointer&)> callback) {
        // The id returned is the handle for taking the listener off again. It goes with this event
        // type, so keep the two together.
        return trigger.On(eventType).Add(owner, std::move(callback));
    }
    static void RemoveEventTriggerListener(EventTrigger& trigger, PointerEvent eventType, ListenerId callback) {
        // Needs the event type the listener was added under, because the id is looked for in that
        // type's listeners alone.
        trigger.On(eventType).Remove(callback);
    }
    static void RemoveAllEventTriggerListener(EventTrigger& trigger, PointerEvent eventType) {
        // Clears the listeners of every owner for this event type, not just the caller's own.
        trigger.On(eventType).Clear();
    }

    // Tasks, for the caller to start

    static Task WaitAndDoIE(float time, Action onComplete, bool isUsingUnscaleTime = true) {
        return CallAfterIE(time, std::move(onComplete), isUsingUnscaleTime);
    }
    // The counting forms make their first call at once, the plain one after a frame.
    static Task RepeatCall(float timeRate, std::function<void(int)> action, bool isUsingUnscaleTime = true) {
        // The count is the largest int rather than endless; at one call each half second it lasts
        // some 34 years. The callback gets an int, and that signature is what tells this form from
        // the plain one below.
        return CallTimesIE(timeRate, std::numeric_limits<int>::max(), std::move(action), isUsingUnscaleTime);
    }
    static Task RepeatCall(float timeRate, Action action, bool isUsingUnscaleTime = true) {
        return CallEveryIE(timeRate, std::move(action), isUsingUnscaleTime);
    }
    static Task RepeatCall(float timeRate, int callTimes, std::function<void(int)> action,
                           bool isUsingUnscaleTime = true) {
        return CallTimesIE(timeRate, callTimes, std::move(action), isUsingUnscaleTime);
    }
    static Task WaitForEndOfFrame(Action action) { return CallAtEndOfFrameIE(std::move(action)); }
    // The frame count comes last here, so that it can default to 1, but first in the call it is
    // passed to.
    static Task WaitForFrame(Action action, int frame = 1) { return CallAfterFramesIE(frame, std::move(action)); }

    // Frame animations

    template <class Target>
    static TaskHandle PlayAnimationFPS(Target& target, FrameList sprites, float fps, bool isLoop, Component& owner,
                                       AnimationOptions options = {}) {
        return PlayFrames(target, std::move(sprites), fps, isLoop, owner, std::move(options));
    }
    template <class Target>
    static TaskHandle PlayAnimationTime(Target& target, FrameList sprites, float time, bool isLoop, Component& owner,
                                        AnimationOptions options = {}) {
        return PlayFramesOver(target, std::move(sprites), time, isLoop, owner, std::move(options));
    }
    // Works on the handle that either Play form returned, so a caller that may want to stop an
    // animation has to keep it.
    static void StopAnimation(const TaskHandle& task) { task.Stop(); }

    // Chance. Rates are percentages.

    static bool RandomRate(float rate) { return DrawChance(rate); }
    // The same name with a list answers another question: not whether one rate came up, but which
    // slot was drawn.
    static int RandomRate(std::span<const float> listRate) { return DrawSlot(listRate); }
    template <class List>
    static const auto& RandomInList(const List& listRandom) {
        // The answer is a reference, so copy the item if the list may change or go away while it
        // is in use.
        return DrawFrom(listRandom);
    }
    static int RandomRangeExcept(int start, int end, std::span<const int> excepts) {
        return DrawRangeExcept(start, end, excepts);
    }

    // Growth

    static int IncreaseValues(int startValue, int times, int increasePercent) {
        // Answers in an int; amounts that may outgrow one belong in the Number overload.
        return Grow(startValue, times, increasePercent);
    }
    static Number IncreaseValues(Number startValue, int times, int increasePercent) {
        return Grow(std::move(startValue), times, increasePercent);
    }
    static Number GetTotalMoneyUpgrade(Number startValue, int times, int increasePercent) {
        return GrowthTotal(std::move(startValue), times, increasePercent);
    }

    // Texts

    static std::string ConvertSecond(int second) { return CountdownText(second); }
    static std::string ConvertSecond2(int second) { return MinutesSecondsText(second); }
    static std::string ConvertSecondWithPara(int second) { return DurationText(second); }
    static std::string ConvertMinute(int minute) { return MinutesText(minute); }
    // The wk:: is needed: inside the class the bare name finds this member first, which would then
    // call itself without end. IsVersion below has the same need.
    static std::string FloatText(float value) { return wk::FloatText(value); }
    static std::string ColorRichText(std::string_view st, std::string_view hexaColor);
    static int CheckVer(std::string_view firstVer, std::string_view secondVer) {
        return CompareVersions(firstVer, secondVer);
    }
    static bool IsVersion(std::string_view text) { return wk::IsVersion(text); }

    // Asks the translation endpoint. A failure gives the empty text.
    static Task TranslateString(std::string fromLang, std::string toLang, std::string fromSt,
                                std::function<void(bool isSuccess, std::string result)> onDone);

    // Scene objects

    static void ChangeAlpha(Drawable& target, float a);
    // What stands lower on the map is drawn in front.
    static int OrderOnMap(Vec2 pos) { return 1000 - ToInt(pos.y * 10); }
    static Node* GetChildByName(Node& parent, std::string_view childName) { return parent.Find(childName); }
    template <class T>
    static std::vector<T*> FindAllObjectsOfType() {
        // Searches on each call and returns plain pointers that keep nothing alive, so don't hold
        // them past the life of the objects.
        return Stage::Scene().GetAllInChildren<T>();
    }
    static Canvas* GetTopmostCanvas(const Component& component);
};

}  // namespace wk
