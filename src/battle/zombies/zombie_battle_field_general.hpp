// A zombie's effects: the hit flash, the death overlay and the damage numbers that float off it.
#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "engine/tween/frame_animation.hpp"

namespace wk {

class SpriteRenderer;
class Text;

class ZombieBattleFieldGeneral : public Component {
public:
    static constexpr float kMoveTextTime = 0.2f;
    static constexpr float kFadeTextTime = 0.3f;
    static constexpr float kEffectFramesPerSecond = 24;

    Ref<SpriteRenderer> animDead;
    Ref<SpriteRenderer> animHit;
    // The numbers' layer, drawn above the body.
    Ref<Node> numbers;

    void ShowDamage(int damage, bool isCrit);
    void ShowBeAttack(Component& owner, const FrameList& frames);
    void ShowAnimDead(Component& owner, const FrameList& frames, Action onDone = {});
    // The body's order: the overlays draw one above, the numbers two.
    void SetOrder(int order);
    void StopEffects();

private:
    void OnBuild() override;
    void OnDestroy() override;
    Text& GetText();
    void Release(Text& text);

    Ref<Node> listAvailableTextTrans;
    std::vector<Ref<Text>> availTextList;
    std::vector<Ref<Text>> currentTextList;
    TaskHandle beAttackedAnim;
    TaskHandle deadAnim;
    int order = 0;
};

}  // namespace wk
