// The small medal with the player's VIP level. It counts the waiting rewards and opens the VIP panel.
#pragma once

#include "engine/core/component.hpp"

namespace wk {

class Image;
class KitButton;

class VipMark : public Component {
private:
    void OnBuild() override;
    void OnStart() override;
    void ShowLevel() const;

    Ref<KitButton> vipBtn;
    Ref<Image> number;
};

}  // namespace wk
