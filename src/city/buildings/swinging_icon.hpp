// Swings the icon on its node once a second, to catch the eye.
#pragma once

#include "engine/core/component.hpp"

namespace wk {

class SwingingIcon : public Component {
public:
    // It keeps swinging, whenever it is shown, until it is stopped.
    void AnimNoticeIcon();
    void StopAnimNoticeIcon();

private:
    void OnEnable() override;
    Task SwingIE();

    bool isSwinging = false;
    TaskHandle animSwingIcon;
};

}  // namespace wk
