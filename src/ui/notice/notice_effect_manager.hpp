// Puts attention effects on interface elements: highlights, red dots, fingers, tips, sparkles and bursts.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/node.hpp"
#include "foundation/text/text_data.hpp"

namespace wk {

class NoticeEffect;

enum class NoticeType {
    highLightBox,
    noticeIcon,
    purpleFlicker,
    buildUp,
    highLightBox2,
    tipText,
    titleEffect,
    focusFingerCV,
    focusFingerWS,
    noticeNumberIcon,
    upgradeEffect,
    squareEffect,
};

// A point on an element: an offset from an anchor in its rectangle.
struct NoticeSpot {
    Vec2 position = {};
    Vec2 anchor = {0.5f, 0.5f};
};

// Where most red dots sit.
inline constexpr NoticeSpot kDotCorner{{20, -20}, {0, 1}};

// The frames that callers hand to the flicker and the bursts.
struct NoticeFrames {
    static std::vector<Sprite> PurpleFlicker();
    static std::vector<Sprite> UpgradeEffect();   // a ring of stars, for SetupFlashBuildUp
    static std::vector<Sprite> UpgradeEffect2();  // rising arrows, for SetUpgradeEffect
};

// `grow` is how much wider and higher than the element an effect is. With `isDestroyOnLoad` it comes off when the scene
// is left. Everything runs in real time.
class NoticeEffectManager : public Singleton<NoticeEffectManager> {
public:
    // These stay until they are taken off. An element carries one of each kind; a second request is ignored.

    void SetHighlight(Node& element, Vec2 grow = {}, bool isBlink = true, bool isDestroyOnLoad = true);
    void SetHighlight2(Node& element, Vec2 grow = {}, bool isDestroyOnLoad = true);
    void SetSquareEffect(Node& element, Vec2 grow = {}, bool isDestroyOnLoad = true);
    void SetPurpleFlicker(Node& element, std::vector<Sprite> images, Vec2 grow = {}, bool isDestroyOnLoad = true);
    void SetNoticeIcon(Node& element, NoticeSpot spot = kDotCorner, bool isDestroyOnLoad = true);
    // The exception: a second request changes the number and the place.
    void SetNoticeNumberIcon(Node& element, int number, NoticeSpot spot = kDotCorner, bool isDestroyOnLoad = true);
    void SetFingerPointerCV(Node& element, NoticeSpot spot = {}, bool hasPointer = true, bool isDestroyOnLoad = true);
    void SetFingerPointerWS(Node& element, bool isDestroyOnLoad = true);

    void SetOffHighlight(Node& element) { SetOffEffect(NoticeType::highLightBox, element); }
    void SetOffHighlight2(Node& element) { SetOffEffect(NoticeType::highLightBox2, element); }
    void SetOffSquareEffect(Node& element) { SetOffEffect(NoticeType::squareEffect, element); }
    void SetOffPurpleFlicker(Node& element) { SetOffEffect(NoticeType::purpleFlicker, element); }
    void SetOffNoticeIcon(Node& element) { SetOffEffect(NoticeType::noticeIcon, element); }
    void SetOffNoticeNumberIcon(Node& element) { SetOffEffect(NoticeType::noticeNumberIcon, element); }
    void SetOffFingerPointerCV(Node& element) { SetOffEffect(NoticeType::focusFingerCV, element); }
    void SetOffFingerPointerWS(Node& element) { SetOffEffect(NoticeType::focusFingerWS, element); }
    void SetOffEffect(NoticeType type, Node& element);
    bool CheckEffect(NoticeType type, Node& element) const;

    // The numbered dot above zero, and none at zero.
    void ShowCount(Node& element, int count, NoticeSpot spot = kDotCorner);

    // These end by themselves, and every call adds another.

    void SetFlashHighlight(Node& element, Vec2 grow = {});
    void SetupFlashBuildUp(Node& element, std::vector<Sprite> images, Vec2 position = {});
    void SetUpgradeEffect(Node& element, std::vector<Sprite> images, NoticeSpot spot = {});
    // The bubble stands to the right of `pos` and above it; with `isUp` its tail points up and it hangs below.
    void SetTipText(Node& element, Vec2 pos, const TextData& words, bool isUp = false, bool isDestroyOnLoad = true);
    void SetTitleEffect(Node& element);

private:
    static constexpr int kKinds = static_cast<int>(NoticeType::squareEffect) + 1;

    struct RunningEffect {
        Ref<Node> parent;
        Ref<NoticeEffect> effectObj;
        bool isDestroyOnLoad;
    };

    void OnBuild() override;
    void OnCreate() override;
    void BeforeExitScene();
    void OnLoadSceneDone();

    bool CheckNoticeCondition(bool isDestroyOnLoad) const { return !(isDestroyOnLoad && isClearingNoticeOnLoad); }
    NoticeEffect* Find(NoticeType type, Node& element) const;
    // Null when the request is to be ignored.
    template <class Effect>
    Effect* Track(NoticeType type, Node& element, bool isDestroyOnLoad);
    template <class Effect>
    Effect& Take(NoticeType type, Node& element);
    void RemoveEffectObj(NoticeType type, NoticeEffect& effectObj);
    void RemoveAfter(float seconds, NoticeType type, NoticeEffect& effectObj);

    Ref<Node> listAvailableTrans;
    std::array<std::vector<Ref<NoticeEffect>>, kKinds> listAvailableObj;
    std::array<std::vector<RunningEffect>, kKinds> listCurrentRunning;
    bool isClearingNoticeOnLoad = false;
};

}  // namespace wk
