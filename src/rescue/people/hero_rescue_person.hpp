// Every figure of a rescue map: a body with a head zone and a body zone, whose touches decide whether it dies.
#pragma once

#include <string_view>

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/rig/rig_player.hpp"
#include "foundation/physics/colli_control.hpp"
#include "ui/kit/layers.hpp"

namespace wk {

class HeroRescuePerson : public Component {
public:
    // A zone belongs to the person on its parent; null for any other collider.
    static HeroRescuePerson* Of(const Collider& zone);

    Ref<ColliControl> headCheck;
    Ref<ColliControl> bodyCheck;
    Ref<Body> rig;
    Ref<RigPlayer> image;
    Ref<BoxCollider> colli;  // the solid body
    Vec2 currentVelocity;
    Vec2 lastV;  // kept through a teleport
    bool isAlive = true;
    bool isTeleporting = false;

    virtual void OnHeadTouch(Collider& other);
    virtual void OnBodyTouch(Collider& other);
    virtual void OnMoveTouch(Collider& /*other*/) {}
    virtual void Dead();
    // A hit kills: bites, bullets through their tag, the power attack and gas call it.
    void TakeHit() { Dead(); }
    void OnTouchTeleport(bool is1);

    bool FacesRight() const { return image && image->flipX == false; }

protected:
    // Makes the solid body, the two zones and the figure on this node; the feet stand at the node.
    struct Shape {
        std::string_view rig;  // under Rigs/
        Vec2 size{0.9f, 1.6f};
        int layer = 8;
        std::string_view tag;
        bool facesLeft = false;
        float imageScale = 1;  // people's rigs are drawn to a 1.6-unit figure; beasts to their own
    };
    void BuildFigure(const Shape& shape);

    void OnCreate() override;
    void OnDestroy() override { StopAllTasks(); }
    // Contacts mean nothing to the dead or once the map is over.
    bool Listens() const;
};

}  // namespace wk
