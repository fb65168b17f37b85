// What moves on a working factory: its smoke, and one piece of machinery for each tier.
#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/node.hpp"

namespace wk {

class SpriteRenderer;

// It needs nothing of the player's mine, so it serves in other players' cities too. All of it runs in real time.
class AnimFactoryAbtract : public Component {
public:
    static Sprite BuildingSprite(int tier);
    // On a child of `building`, hidden until it is played.
    static AnimFactoryAbtract& AddTo(Node& building, int tier);

    void SetupAnimOrderInLayer(int order);
    void PlayAnimWorking();
    void RemoveFactory() { SetActive(false); }

protected:
    // Positions are in the picture's units, from the parent's pivot.
    static SpriteRenderer& AddPart(Node& parent, std::string name, Vec2 position, std::string_view picture = {});
    void AddSmoke(Vec2 position);
    void Loop(SpriteRenderer& part, std::string_view sheet);

private:
    virtual void Work() = 0;

    std::vector<Ref<SpriteRenderer>> smokes;
};

}  // namespace wk
