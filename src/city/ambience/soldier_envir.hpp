// The sentry who walks up and down a stretch of the wall.
#pragma once

#include <array>

#include "engine/core/node.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace wk {

// Its node's name picks the beat in content/data/City/ambience.json.
class SoldierEnvir : public Component {
public:
    void Setup();

private:
    void OnBuild() override;
    Task RunSoldier();
    Task MarchIE(Vec2 to, std::vector<Sprite> frames);

    Ref<SpriteRenderer> image;
    std::array<Vec2, 2> pos;  // the left end, then the right
};

}  // namespace wk
