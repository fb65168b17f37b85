// The helicopter that sets a crate of gold down beside the main building every minute or two.
#pragma once

#include <array>

#include "city/surroundings/map_gift.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace wk {

class HelicopterEnvir : public Component {
private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override { Start(RunHelicopterEnvir()); }
    Task RunHelicopterEnvir();
    Task FlyIE(Vec2 from, Vec2 to, std::vector<Sprite> frames);
    void OnClickGift() { gift->Collect(); }

    Ref<SpriteRenderer> image;
    std::array<Vec2, 3> pos;  // start, landing, exit
    Ref<MapGift> gift;
    std::vector<Sprite> heliInSprite;
    std::vector<Sprite> heliOutSprite;
    TaskHandle animCorou;
};

}  // namespace wk
