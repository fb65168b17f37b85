// Gusts of sand that swell, fade and drift across the map from east to west.
#pragma once

#include <array>

#include "engine/core/node.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace wk {

class SandManager : public Component {
public:
    std::array<Sprite, 2> sandSprite;

private:
    void OnBuild() override;
};

// One gust, on a child of the SandManager.
class SandEnv : public Component {
private:
    void OnBuild() override;
    void OnStart() override { Move(); }
    void Move();
    Task FadeIE();

    Ref<SpriteRenderer> spriteRend;
};

}  // namespace wk
