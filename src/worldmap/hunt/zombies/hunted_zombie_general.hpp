// A hunted zombie's overlay: its life bar, the hit and death flashes, and the damage numbers that float off it. All in
// real time, as the whole hunt is.
#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"

namespace wk {

class Image;
class SpriteRenderer;
class Text;

class HuntedZombieGeneral : public Component {
public:
    static constexpr float kEffectFramesPerSecond = 24;

    Ref<Node> canvas;  // the overlay, kept unmirrored whichever way the zombie faces
    Ref<Node> healBarBg;
    Ref<Image> healImage;
    Ref<SpriteRenderer> animDead;
    Ref<SpriteRenderer> animHit;

    void DisplayDefault();
    void ShowHeal(bool isShown);
    void SetHealFill(float fill);
    void ShowDamage(int damage);
    void ShowBeAttack(const std::vector<Sprite>& frames);
    void ShowAnimDead(const std::vector<Sprite>& frames);
    // The body's order: the flashes draw one above it, the overlay two.
    void SetOrder(int order);
    void StopEffects();

private:
    void OnBuild() override;
    Text& GetText();

    std::vector<Ref<Text>> availTextList;
    Ref<Node> listAvailableTextTrans;
    TaskHandle beAttackedAnim;
    TaskHandle deadAnim;
};

}  // namespace wk
