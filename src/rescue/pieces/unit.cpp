/*
 * Turns contacts of an element's check zone into reactions chosen by the other collider's tag. The
 * overrides run the base rule first, so gates work for gems, lava and water alike, and then add
 * their own: gems burn, lava and water set to stone.
 */
#include "rescue/pieces/unit.hpp"

#include "engine/core/node.hpp"
#include "engine/physics/body.hpp"
#include "foundation/audio/music_global.hpp"
#include "rescue/pieces/map_calls.hpp"
#include "rescue/pieces/teleport_controller.hpp"

namespace wk {

void Unit::OnCreate() {
    mainCheck->onTriggerEnter = [this](Collider& colli) { OnTouchSmt(colli); };
}

void Unit::OnTouchSmt(Collider& colli) {
    if (colli.tag == TeleportTag && !isTeleporting) OnTouchTeleport(colli.node().Name() == "1");
}

void Unit::OnTouchTeleport(bool is1) { SendThroughGates(node(), is1, isTeleporting, lastV); }

// The stone sets where it lies, so that a pit of it carries the hero across.
void Unit::ChangeStone() {
    mainUnit->SetActive(false);
    stone->SetActive(true);
    if (Body* body = node().Get<Body>()) body->kind = Body::Kind::Static;
    PlaySound("rescue_sizzle");
}

bool Unit::IsStone() const { return stone->IsActive(); }

void GemUnit::OnStart() { pieces::ChangeGemCount(+1); }

void GemUnit::OnTouchSmt(Collider& colli) {
    Unit::OnTouchSmt(colli);
    // The flag keeps a second lava contact from taking the same gem off the count twice.
    if (colli.tag == LavaTag && !isDelete) DeleteUnit();
}

void GemUnit::DeleteUnit() {
    isDelete = true;
    node().SetActive(false);
    mainUnit->SetActive(false);
    stone->SetActive(false);
    PlaySound("rescue_burn");
    pieces::ChangeGemCount(-1);
}

void LavaUnit::OnTouchSmt(Collider& colli) {
    Unit::OnTouchSmt(colli);
    // Lava sets half a second after the contact, while water sets at once, so where the two meet
    // the water turns first.
    if (colli.tag == WaterTag || colli.tag == SmallStoneTag) Start(CoolIE());
}

Task LavaUnit::CoolIE() {
    co_await RealSeconds(kCoolSeconds);
    ChangeStone();
}

void WaterUnit::OnTouchSmt(Collider& colli) {
    Unit::OnTouchSmt(colli);
    if (colli.tag == LavaTag || colli.tag == SmallStoneTag) ChangeStone();
}

}  // namespace wk
