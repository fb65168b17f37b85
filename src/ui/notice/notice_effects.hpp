// The looks and motions of the effects that NoticeEffectManager hands out.
#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/node.hpp"
#include "foundation/text/text_data.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {

class Canvas;
class ChangeTextLanguageControl;
class Image;
class RigPlayer;
class Text;

// An endless effect moves whenever it is on screen, so it survives its element being hidden and shown again.
class NoticeEffect : public Component {
public:
    // Adds a new effect of that kind under `parent`.
    static NoticeEffect& Make(NoticeType type, Node& parent);

    void Stretch(Vec2 grow) const;
    void Place(NoticeSpot spot) const;
    // Stops whatever would carry on in the pool.
    virtual void OnPark() {}
};

class HighlightBox : public NoticeEffect {
public:
    static constexpr float kFlashInTime = 0.15f;
    static constexpr float kFlashOutTime = 0.5f;

    void Show(bool isBlink);
    void Flash();

private:
    void OnBuild() override;
    void OnPark() override;

    Ref<Image> frame;
};

class NoticeDot : public NoticeEffect {
    void OnBuild() override;
};

class NumberDot : public NoticeEffect {
public:
    void SetNumber(int number);

private:
    void OnBuild() override;

    Ref<Text> numberText;
};

class FrameEffect : public NoticeEffect {
public:
    explicit FrameEffect(Placement imagePlacement) : imagePlacement(imagePlacement) {}

    void Loop(std::vector<Sprite> images, float fps);
    // Gives the seconds that it takes.
    float PlayOnce(std::vector<Sprite> images, float fps);

private:
    void OnBuild() override;
    void OnEnable() override;

    Placement imagePlacement;
    Ref<Image> image;
    std::vector<Sprite> loopFrames;
    float loopFps = 0;
};

class TipBubble : public NoticeEffect {
public:
    void Show(Vec2 pos, const TextData& words, bool isUp);

private:
    void OnBuild() override;

    Ref<Node> bubble;
    Ref<ChangeTextLanguageControl> tipText;
};

class TitleSparkle : public NoticeEffect {
public:
    void Play();

private:
    void OnBuild() override;

    Ref<Image> light;
};

class FingerPointer : public NoticeEffect {
public:
    explicit FingerPointer(bool isInWorld) : isInWorld(isInWorld) {}

    void Show(bool hasPointer);

private:
    static constexpr float timeMovePointer = 0.3f;

    void OnBuild() override;
    void OnEnable() override;
    void OnDisable() override;
    void Bob(bool isApproaching);

    bool isInWorld;
    Ref<Canvas> canvas;
    Ref<RigPlayer> rings;
    Ref<RigPlayer> pointer;
};

}  // namespace wk
