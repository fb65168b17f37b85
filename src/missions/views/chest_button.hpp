// A chest over a small caption, which blinks and rattles while there is something to take from it.
#pragma once

#include "ui/kit/buttons.hpp"

namespace wk {

class ChestButton : public Component {
public:
    static constexpr Vec2 kSize{190, 190};

    explicit ChestButton(TextData caption) : caption(std::move(caption)) {}

    void SetPicture(Sprite picture) const { chest->sprite = std::move(picture); }
    void SetWaiting(bool isWaiting) const;

    Ref<KitButton> button;

private:
    void OnBuild() override;
    void OnUpdate() override;

    TextData caption;
    Ref<Image> rays;
    Ref<Image> chest;
};

}  // namespace wk
