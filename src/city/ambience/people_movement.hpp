// A citizen, who walks from way point to way point, goes in at a doorway, and later comes out of one as someone else.
#pragma once

#include "city/ambience/point_manager.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace wk::AIMovementCitizen {

class PeopleMovement : public Component {
public:
    explicit PeopleMovement(PointManager& pointManager) : pointManager(&pointManager) {}

    // The first walk starts at once, anywhere; later ones after a rest, at a doorway.
    void StartJourney(bool isInit);

private:
    void OnBuild() override;
    Task JourneyIE(bool isInit);
    void WalkToNextPoint(const DesPoint& current);
    void Face(Vec2 way);
    void EndJourney();

    Ref<PointManager> pointManager;
    Ref<SpriteRenderer> spriteRend;
    int id = 0;  // which look
    const std::vector<Sprite>* walkFrames = nullptr;
    TaskHandle walkAnim;
    TaskHandle orderRefresh;
};

}  // namespace wk::AIMovementCitizen
