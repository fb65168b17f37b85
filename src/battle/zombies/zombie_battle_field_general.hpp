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

    // A damage number for the shared pool, laid out at its longest and with the font's kerning of digits known.
    static Text& MakeNumber(Node& parent);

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
    Node& AddSlot();
    Node& FreeSlot();

    std::vector<Ref<Text>> currentTextList;
    // A number in flight holds one: a slot keeps its room for a child, where the layer's own list would grow.
    std::vector<Ref<Node>> slots;
    TaskHandle beAttackedAnim;
    TaskHandle deadAnim;
    int order = 0;
};

}  // namespace wk
