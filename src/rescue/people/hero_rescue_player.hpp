// The hero: he stands until the key pieces are done, then walks, obeys the markers in order, and wins on his goal.
#pragma once

#include "rescue/people/hero_rescue_person.hpp"
#include "rescue/pieces/function_obj.hpp"

namespace wk {

class HeroRescueEnermy;

class HeroRescuePlayer : public HeroRescuePerson {
public:
    enum class AnimType { Idle = 0, Walk = 1, Att = 2, Die = 3 };
    static constexpr float kWalkSpeed = 3;
    static constexpr float kJumpSpeed = 12;
    static constexpr float kStartDelay = 0.75f;  // real seconds after the last key piece
    static constexpr float kHitDelay = 0.5f;

    static inline Event<> OnTouchGem;
    static inline Event<> OnTouchBeauty;
    static inline Event<> OnTouchChest;
    static inline Event<> OnHeroDie;

    Ref<ColliControl> moveCheck;
    Ref<Node> powerEffect;
    bool isPower = false;
    int stepAction = 0;
    AnimType currentAnim = AnimType::Idle;

    void StopMoveAction();
    void Move();
    void Jump();
    void TurnDir();
    void ActionFunction(FunctionObj::Type type);
    void SetPowerMode();
    void AtkEnemy(HeroRescueEnermy& enemy);
    void PlayAnim(AnimType type);
    void OnListKeyActionDone();

    void OnHeadTouch(Collider& other) override;
    void OnBodyTouch(Collider& other) override;
    void OnMoveTouch(Collider& other) override;
    void Dead() override;

    // Builds a hero on `node`.
    static HeroRescuePlayer& Build(Node& node, bool facesLeft);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnCompleteEvent(std::string_view animation);
    void ApplyVelocity();
};

}  // namespace wk
