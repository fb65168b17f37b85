/*
 * Gives figures their common parts and turns zone contacts into death or teleport. BuildFigure
 * makes the solid box, the rig and two trigger zones; OnCreate ties the zones to the virtual touch
 * handlers, which subclasses extend. The velocity is only stored here, and nothing below hands it
 * to the body.
 */
#include "rescue/people/hero_rescue_person.hpp"

#include "rescue/map/rescue_tags.hpp"
#include "rescue/pieces/teleport_controller.hpp"
#include "rescue/scene/hero_rescue_manager.hpp"

namespace wk {
namespace {

// A figure's zones, in its height: the head is the top fifth, the body the rest above the feet.
constexpr float kHeadShare = 0.22f;
constexpr float kZoneMargin = 0.1f;

// Each zone gets a child node of its own, so that Of can find the person exactly one level up.
ColliControl& AddZone(Node& person, std::string name, Vec2 size, Vec2 centre, std::string_view tag) {
    Node& node = person.AddChild(std::move(name));
    auto& box = node.Add<BoxCollider>(size);
    box.offset = centre;
    box.isTrigger = true;
    box.tag = std::string(tag);
    rescue_layer::Place(box, rescue_layer::kZone);
    return node.Add<ColliControl>();
}

}  // namespace

HeroRescuePerson* HeroRescuePerson::Of(const Collider& zone) {
    Node* parent = zone.node().Parent();
    return parent ? parent->Get<HeroRescuePerson>() : nullptr;
}

void HeroRescuePerson::BuildFigure(const Shape& shape) {
    Node& self = node();
    rig = &self.Add<Body>(Body::Kind::Dynamic);
    rig->freezeRotation = true;
    colli = &self.Add<BoxCollider>(shape.size);
    // The offset is the box's centre, so half the height puts its bottom at the node.
    colli->offset = {0, shape.size.y / 2};
    colli->friction = 0;
    rescue_layer::Place(*colli, shape.layer);

    Node& look = self.AddChild("image");
    image = &look.Add<RigPlayer>(shape.rig, OnLayer(Layer::World, 4));
    image->flipX = shape.facesLeft;
    look.SetScale(shape.imageScale);

    // For a figure 0.8 by 1.6 the head zone is 0.352 high, centred at 1.424, and the body zone
    // 1.248 high, centred at 0.624. They meet at 1.248 without overlapping.
    const float head = shape.size.y * kHeadShare;
    const float width = shape.size.x * 0.8f;
    headCheck = &AddZone(self, "head", {width, head}, {0, shape.size.y - head / 2}, shape.tag);
    // A little wider than the solid body, so that what stops the figure also touches it.
    bodyCheck = &AddZone(self, "body", {shape.size.x + kZoneMargin * 2, shape.size.y - head},
                         {0, (shape.size.y - head) / 2}, shape.tag);
}

// A subclass with its own OnCreate must call this one, or its head and body zones report nothing.
void HeroRescuePerson::OnCreate() {
    if (headCheck) headCheck->onTriggerEnter = [this](Collider& other) { OnHeadTouch(other); };
    if (bodyCheck) bodyCheck->onTriggerEnter = [this](Collider& other) { OnBodyTouch(other); };
}

bool HeroRescuePerson::Listens() const { return isAlive && HeroRescueManager::isGameRunning; }

void HeroRescuePerson::OnHeadTouch(Collider& other) {
    if (!Listens()) return;
    const std::string_view tag = other.tag;
    // Stones and chests kill by the head only; against the body they do no harm here.
    if (tag == rescue_tag::kSmallStone || tag == rescue_tag::kChest || tag == rescue_tag::kBigStone ||
        tag == rescue_tag::kTrap)
        Dead();
}

void HeroRescuePerson::OnBodyTouch(Collider& other) {
    if (!Listens()) return;
    if (other.tag == rescue_tag::kTrap) return Dead();
    // The flag keeps a second contact from starting another trip and overwriting lastV with zero.
    if (other.tag == rescue_tag::kTeleport && !isTeleporting) OnTouchTeleport(other.node().Name() == "1");
}

void HeroRescuePerson::Dead() {
    // Lying flat, it meets nothing more.
    if (colli) {
        // Half of 0.1 is 0.05, so the flattened box still rests at the feet. isAlive is not
        // touched here; the hero and the companion clear it in their overrides.
        colli->size = {1, 0.1f};
        colli->offset = {0, 0.05f};
    }
    if (headCheck) headCheck->SetActive(false);
    if (bodyCheck) bodyCheck->SetActive(false);
}

void HeroRescuePerson::OnTouchTeleport(bool is1) {
    lastV = currentVelocity;
    isTeleporting = true;
    currentVelocity = {};
    TeleportController::GoIn(node(), is1, WhileAlive(this, [this] {
                                 isTeleporting = false;
                                 // Whoever died on the way lies still.
                                 if (isAlive) currentVelocity = lastV;
                             }));
}

}  // namespace wk
