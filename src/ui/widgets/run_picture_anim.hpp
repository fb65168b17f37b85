// Plays frames on the image or sprite renderer of its node for as long as it is active, in real time.
#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"

namespace wk {

class RunPictureAnim : public Component {
public:
    // With a pause, the picture is hidden between runs.
    explicit RunPictureAnim(std::vector<Sprite> listSprite, float timeEachAnim = 0)
        : listSprite(std::move(listSprite)), timeEachAnim(timeEachAnim) {}

private:
    void OnEnable() override;
    template <class Picture>
    Task RunIE(Ref<Picture> picture);

    std::vector<Sprite> listSprite;
    float timeEachAnim;
};

}  // namespace wk
