// The two trains of the third land. Each waits at its stop until the gift that it brought is taken.
#pragma once

#include <array>

#include "city/surroundings/map_gift.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace wk {

class Json;

class TrainEnvir : public Component {
public:
    void SetupTrainReward();

private:
    struct Train {
        Ref<Node> body;
        Ref<SpriteRenderer> head;
        Ref<SpriteRenderer> smoke;
        std::vector<Ref<SpriteRenderer>> wagons;
        Ref<MapGift> gift;
        Vec2 start;
        Vec2 stop;
        Vec2 exit;
        float timeWait = 0;  // seconds between two runs
        TaskHandle trainHeadCorou;
        TaskHandle trainSmokeCorou;
    };

    void OnBuild() override;
    Train BuildTrain(const Json& plan);

    void ComeInLater(int order);
    void ComeInTrain(int order);
    void OnClickGift(int order);
    void ComeOutTrain(int order);
    Tween Drive(int order, Vec2 from, Vec2 to);

    Ref<Node> trainObj;
    std::vector<Sprite> trainHead;
    std::vector<Sprite> trainSmoke;
    std::array<Train, 2> trains;
    float velocity = 4;
};

}  // namespace wk
