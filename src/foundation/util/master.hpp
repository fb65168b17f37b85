// Small operations that every feature uses: delays, frame animations, random picks, price growth and time texts.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/random.hpp"
#include "engine/core/stage.hpp"
#include "engine/input/event_trigger.hpp"
#include "foundation/number/number.hpp"

namespace wk {

class Canvas;
class Drawable;
class Image;
class SpriteRenderer;

struct AnimationOptions {
    bool isUsingUnscaleTime = true;
    // After each frame is shown: a sprite renderer counts them from 0, an image from 1.
    std::function<void(int)> onRun = {};
    Action onComplete = {};  // after every pass
};

class Master {
public:
    // Pointer listeners

    static ListenerId AddEventTriggerListener(EventTrigger& trigger, PointerEvent eventType, const Object* owner,
                                              std::function<void(const Pointer&)> callback);
    static void RemoveEventTriggerListener(EventTrigger& trigger, PointerEvent eventType, ListenerId callback);
    static void RemoveAllEventTriggerListener(EventTrigger& trigger, PointerEvent eventType);

    // Tasks, for the caller to start

    static Task WaitAndDoIE(float time, Action onComplete, bool isUsingUnscaleTime = true);
    // The counting forms make their first call at once, the plain one after a frame.
    static Task RepeatCall(float timeRate, std::function<void(int)> action, bool isUsingUnscaleTime = true);
    static Task RepeatCall(float timeRate, Action action, bool isUsingUnscaleTime = true);
    static Task RepeatCall(float timeRate, int callTimes, std::function<void(int)> action,
                           bool isUsingUnscaleTime = true);
    static Task WaitForEndOfFrame(Action action);
    static Task WaitForFrame(Action action, int frame = 1);

    // Frame animations, run as a task of `owner`. The handle stops one in any of its passes.

    static TaskHandle PlayAnimationFPS(SpriteRenderer& target, std::vector<Sprite> sprites, float fps, bool isLoop,
                                       Component& owner, AnimationOptions options = {});
    static TaskHandle PlayAnimationFPS(Image& target, std::vector<Sprite> sprites, float fps, bool isLoop,
                                       Component& owner, AnimationOptions options = {});
    template <class Target>
    static TaskHandle PlayAnimationTime(Target& target, std::vector<Sprite> sprites, float time, bool isLoop,
                                        Component& owner, AnimationOptions options = {}) {
        const float fps = ToFloat(sprites.size()) / time;
        return PlayAnimationFPS(target, std::move(sprites), fps, isLoop, owner, std::move(options));
    }
    static void StopAnimation(const TaskHandle& task) { task.Stop(); }

    // Chance. Rates are percentages.

    static bool RandomRate(float rate);
    // The number of rates when the draw falls beyond their sum.
    static int RandomRate(std::span<const float> listRate);
    template <class List>
    static const auto& RandomInList(const List& listRandom) {
        Require(!listRandom.empty(), "nothing to pick from");
        return listRandom[Random::Range(0, static_cast<int>(listRandom.size()))];
    }
    // `start` when every value is excluded.
    static int RandomRangeExcept(int start, int end, std::span<const int> excepts);

    // Growth by a percentage, step by step

    static int IncreaseValues(int startValue, int times, int increasePercent);
    static Number IncreaseValues(Number startValue, int times, int increasePercent);
    static Number GetTotalMoneyUpgrade(Number startValue, int times, int increasePercent);

    // Texts

    static std::string ConvertSecond(int second);          // "07", "05:07", "01:05:07", "1d 01:05:07"
    static std::string ConvertSecond2(int second);         // "05:07", whatever the hours
    static std::string ConvertSecondWithPara(int second);  // "7s", "05m 07s", "01h 05m 07s"
    static std::string ConvertMinute(int minute);          // "5m", "01h 05m", "01d 01h 05m"
    static std::string FloatText(float value);             // "3", "1.5": seven digits at most
    static std::string ColorRichText(std::string_view st, std::string_view hexaColor);
    // Negative when the first is the older. A malformed version equals any other, so that nothing follows from it.
    static int CheckVer(std::string_view firstVer, std::string_view secondVer);
    static bool IsVersion(std::string_view text);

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
        return Stage::Scene().GetAllInChildren<T>();
    }
    static Canvas* GetTopmostCanvas(const Component& component);
};

}  // namespace wk
