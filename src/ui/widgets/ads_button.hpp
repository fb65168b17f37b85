// The face of a video button: the video icon or, for a player without ads, the price in diamonds.
#pragma once

#include "ui/kit/buttons.hpp"

namespace wk {

// kit::VideoButton comes with one. The face is chosen whenever the button appears.
class AdsButton : public Component {
public:
    explicit AdsButton(KitButton& button) : button(button) {}

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<KitButton> button;
    Sprite adsSprite;
    Sprite adsIcon;
};

}  // namespace wk
