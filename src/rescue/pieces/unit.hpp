// The flowing elements of a rescue map: small bodies of lava, water and gems that meet through their tags.
#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/math/geometry.hpp"
#include "foundation/physics/colli_control.hpp"
#include "rescue/map/rescue_tags.hpp"

namespace wk {

class Unit : public Component {
public:
    static constexpr std::string_view TrapTag = rescue_tag::kTrap;
    static constexpr std::string_view LavaTag = rescue_tag::kLava;
    static constexpr std::string_view WaterTag = rescue_tag::kWater;
    static constexpr std::string_view GemTag = rescue_tag::kGem;
    static constexpr std::string_view ChestTag = rescue_tag::kChest;
    static constexpr std::string_view SmallStoneTag = rescue_tag::kSmallStone;
    static constexpr std::string_view BigStoneTag = rescue_tag::kBigStone;
    static constexpr std::string_view TeleportTag = rescue_tag::kTeleport;

    Ref<Node> mainUnit;           // the flowing look, with the tagged zone under it
    Ref<ColliControl> mainCheck;  // a grandchild of the element
    Ref<Node> stone;
    bool isTeleporting = false;
    Vec2 lastV;

    // Base rule: a gate sends the element through, unless it is already on its way.
    virtual void OnTouchSmt(Collider& colli);
    void OnTouchTeleport(bool is1);
    void ChangeStone();
    bool IsStone() const;

protected:
    void OnCreate() override;
};

class GemUnit : public Unit {
public:
    bool isDelete = false;

    void OnTouchSmt(Collider& colli) override;
    // Burns the gem: gone from sight, and one fewer on the map.
    void DeleteUnit();

protected:
    void OnStart() override;
};

class LavaUnit : public Unit {
public:
    static constexpr float kCoolSeconds = 0.5f;

    void OnTouchSmt(Collider& colli) override;

private:
    Task CoolIE();
};

class WaterUnit : public Unit {
public:
    void OnTouchSmt(Collider& colli) override;
};

}  // namespace wk
