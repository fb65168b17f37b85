// The companion to be rescued: she has no will of her own, and only falls, is pushed, or dies.
#pragma once

#include "rescue/people/hero_rescue_person.hpp"

namespace wk {

class HeroRescueBeauty : public HeroRescuePerson {
public:
    static inline Event<> OnBeautyDie;

    void OnHeadTouch(Collider& other) override;
    void OnBodyTouch(Collider& other) override;
    void Dead() override;

    static HeroRescueBeauty& Build(Node& node, bool facesLeft);

private:
    void OnBuild() override;
    void OnDestroy() override;
};

}  // namespace wk
