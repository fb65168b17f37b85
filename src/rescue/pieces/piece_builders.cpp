/*
 * Turns an entry of a map file into a tree of nodes carrying bodies, colliders, pictures and a
 * controller. A lookup by kind yields a builder, which makes a root named after the entry directly
 * under the map, hangs the parts below it and wires them into the controller's fields. Rope and
 * switch have a second pass that finds other pieces by name, so it has to run once those pieces
 * stand. Trigger zones and their tags are how the controllers learn what touched them, and some
 * controllers also rely on node names and depth, so the shape of these trees matters.
 */
#include "rescue/pieces/piece_builders.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"
#include "engine/core/template.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/joint.hpp"
#include "engine/render/picking.hpp"
#include "rescue/map/rescue_tags.hpp"
#include "rescue/pieces/function_obj.hpp"
#include "rescue/pieces/interacable_obj.hpp"
#include "rescue/pieces/piece_look.hpp"
#include "rescue/pieces/pieces.hpp"
#include "rescue/pieces/teleport_controller.hpp"

namespace wk {
namespace {

using namespace rescue_layer;
using namespace piece_look;

// A finger is fat: everything tappable takes touches a little beyond its drawing.
constexpr float kTapMargin = 0.35f;
// Radius of one drop of lava or water. It also sets the packing of a pool, whose cells are one
// diameter, 0.4, across.
constexpr float kElementRadius = 0.2f;
constexpr float kGemRadius = 0.32f;
constexpr float kSmallStoneRadius = 0.4f;
constexpr float kBigStoneRadius = 0.8f;
constexpr float kBombRadius = 0.42f;
constexpr float kBlastRadius = 2.2f;
constexpr float kGasRadius = 0.7f;
constexpr float kGateRadius = 0.55f;
constexpr float kSawReach = 0.2f;
constexpr float kRopeStrand = 0.36f;  // the spacing of the tappable strands along a rope

// A key that is missing or holds no number gives the fallback, so a map file states just what
// differs from the default.
float Number(const PieceSetup& setup, std::string_view key, float otherwise) {
    return setup.params[key].AsFloat().value_or(otherwise);
}

std::string Text(const PieceSetup& setup, std::string_view key, std::string_view otherwise = {}) {
    return setup.params[key].AsString().value_or(std::string(otherwise));
}

// Both coordinates must be numbers; half a point counts as no point, and the caller's value_or
// then picks the default place.
std::optional<Vec2> Point(const Json& value) {
    const auto x = value[0].AsFloat();
    const auto y = value[1].AsFloat();
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

std::optional<Vec2> Point(const PieceSetup& setup, std::string_view key) { return Point(setup.params[key]); }

// PieceSetup's own size starts at 1 x 1, which can't be told from a size that was really asked
// for. The raw "size" entry is tested instead, so each kind can keep its own default.
Vec2 SizeOr(const PieceSetup& setup, Vec2 fallback) { return setup.params["size"].IsNull() ? fallback : setup.size; }

std::string Link(const PieceSetup& setup, std::string_view role) {
    return setup.params["links"][role].AsString().value_or("");
}

// Looks at the map's direct children alone, which is where Root puts the pieces; their inner
// parts, such as "ring" or "lock", are not searched. The first match wins, so names have to be
// unique.
Node* PieceNamed(Node& map, std::string_view name) {
    for (Node* child : map.Children())
        if (child->Name() == name) return child;
    return nullptr;
}

// The name given here is the one that links search for. Position and turn are local to the map.
Node& Root(Node& map, const PieceSetup& setup) {
    Node& root = map.AddChild(std::string(setup.name));
    root.SetLocalPosition(setup.position);
    root.rotation = setup.rotation;
    return root;
}

Node& Child(Node& parent, std::string name, Vec2 at = {}) {
    Node& child = parent.AddChild(std::move(name));
    child.SetLocalPosition(at);
    return child;
}

// Hands the collider back so that a caller can go on to set its friction, tag or offset in the
// same statement.
template <class Shape, class... Args>
Shape& Solid(Node& on, int layer, Args&&... args) {
    Shape& shape = on.Add<Shape>(std::forward<Args>(args)...);
    Place(shape, layer);
    return shape;
}

// A trigger reports touches without pushing back. The tag is what the other side's OnTriggerEnter
// compares, and an empty one marks a zone that listens but claims to be nothing in particular.
template <class Shape, class... Args>
Shape& Zone(Node& on, std::string_view tag, Args&&... args) {
    Shape& shape = on.Add<Shape>(std::forward<Args>(args)...);
    shape.isTrigger = true;
    shape.tag = std::string(tag);
    Place(shape, kZone);
    return shape;
}

// The margin is added twice to each dimension, once for either side: a 3 x 0.4 stick asks for a
// 3.7 x 1.1 touch area. The collider keeps the drawn size.
Click2dItem& Tappable(Node& on, Vec2 size) {
    on.Add<HitArea>(Rect::Around({}, size + Vec2{kTapMargin, kTapMargin} * 2));
    return on.Add<Click2dItem>();
}

// An element: the body on the root, the flowing look with its tagged zone, and the stone it may become.
template <class Kind>
void BuildElement(Node& root, std::string_view tag, std::string_view look, std::string_view stoneLook, float radius) {
    // The depth root, mainUnit, mainCheck is relied on: a generator touched by the zone on
    // mainCheck climbs two parents to reach the element it must switch off. An extra node in
    // between would make it switch off the wrong one.
    const BuildScope scope;
    auto& body = root.Add<Body>();
    // Gems may roll; drops of lava and water keep their turn.
    body.freezeRotation = tag != rescue_tag::kGem;
    Node& main = Child(root, "mainUnit");
    // Low friction lets the drops slide over one another and spread, while gems grip enough to lie
    // in a heap.
    Solid<CircleCollider>(main, kElement, radius).friction = tag == rescue_tag::kGem ? 0.4f : 0.02f;
    Picture(main, look, kElementOrder);
    Node& check = Child(main, "mainCheck");
    // The zone is wider than the solid circle, 0.23 against 0.2 for a drop, so it overlaps a
    // neighbour even though the solid circles keep the two apart.
    Zone<CircleCollider>(check, tag, radius * 1.15f);
    Node& stone = Child(root, "stone");
    Solid<CircleCollider>(stone, kWall, radius);
    Picture(stone, stoneLook, kElementOrder);
    // The stone shares the root and its body with the flowing form, and stays switched off until
    // the element turns.
    stone.SetActive(false);
    auto& unit = root.Add<Kind>();
    unit.mainUnit = &main;
    unit.mainCheck = &check.Add<ColliControl>();
    unit.stone = &stone;
}

// The path is how a generator finds the template again at run time, through Template::Find, so it
// must differ for each element.
const Template kLavaElement("Rescue/Lava", [](Node& root) {
    BuildElement<LavaUnit>(root, rescue_tag::kLava, "lava", "lava_stone", kElementRadius);
});
const Template kWaterElement("Rescue/Water", [](Node& root) {
    BuildElement<WaterUnit>(root, rescue_tag::kWater, "water", "water_stone", kElementRadius);
});
const Template kGemElement("Rescue/Gem",
                           [](Node& root) { BuildElement<GemUnit>(root, rescue_tag::kGem, "gem", "gem", kGemRadius); });

// A pool: elements packed in rows over the piece's box, from the bottom up, as a poured liquid settles.
Node& BuildPool(Node& map, const PieceSetup& setup, const Template& element, float radius, Vec2 ownSize) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    const Vec2 size = SizeOr(setup, ownSize);
    const float step = radius * 2;
    // At least one column and one row, even for a box narrower than an element; the column count
    // is also a divisor below. The default 2 x 0.8 box of lava gives 5 columns and 2 rows, so 10
    // drops.
    const int columns = std::max(1, ToInt(size.x / step));
    const int rows = std::max(1, ToInt(size.y / step));
    // "count" replaces the number that fits. A smaller one leaves the top rows short, a larger one
    // carries on in rows above the box, and zero leaves an empty root.
    const int count = setup.params["count"].AsInt().value_or(columns * rows);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // Every other row shifts by half, so the pile packs rather than stacks.
        const float shift = (row % 2 == 0) ? 0 : radius * 0.5f;
        Node& made = element.Instantiate(root);
        // Takes what follows the last slash, so the eighth drop of "Rescue/Lava" is named "Lava
        // 7". A path without a slash would be used whole, since npos + 1 wraps to 0.
        made.SetName(std::string(element.Path().substr(element.Path().rfind('/') + 1)) + " " + std::to_string(i));
        // Places run from the box's lower left corner, one radius in. In the default lava box,
        // drop 7 is row 1, column 2: x = -1 + 0.2 + 0.8 + 0.1 = 0.1 and y = -0.4 + 0.2 + 0.4 =
        // 0.2.
        made.SetLocalPosition(
            {-size.x / 2 + radius + ToFloat(column) * step + shift, -size.y / 2 + radius + ToFloat(row) * step});
    }
    return root;
}

Node& BuildLava(Node& map, const PieceSetup& setup) {
    return BuildPool(map, setup, kLavaElement, kElementRadius, {2, 0.8f});
}
Node& BuildWater(Node& map, const PieceSetup& setup) {
    return BuildPool(map, setup, kWaterElement, kElementRadius, {2, 0.8f});
}
// One gem unless told more.
Node& BuildGem(Node& map, const PieceSetup& setup) {
    // The default box is exactly one cell, which is what makes the count come out as 1.
    return BuildPool(map, setup, kGemElement, kGemRadius, {kGemRadius * 2, kGemRadius * 2});
}

// A pin: a gold shaft along its own x, the ring at +x, pulled out that way.
Node& BuildPin(Node& map, const PieceSetup& setup) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    const Vec2 size = SizeOr(setup, {5, 0.34f});
    Node& pin = Child(root, "stickObj");
    // Kinematic, so gravity and collisions don't move the pin; its place is set by code.
    pin.Add<Body>(Body::Kind::Kinematic);
    Solid<BoxCollider>(pin, kPin, size);
    Bar(pin, "pin", size, kPieceOrder);
    Picture(Child(pin, "ring", {size.x / 2 + 0.28f, 0}), "pin_ring", kPieceOrder);
    // The touch area is enlarged before the usual margin as well, because the ring's middle lies
    // 0.28 beyond the end of the shaft and should answer to a tap too.
    Click2dItem& tap = Tappable(pin, size + Vec2{0.6f, 0.3f});
    // The zone hangs under the moving part, not the root, so it travels with the pin and reports
    // what the pin meets on its way.
    Node& check = Child(pin, "colliControl");
    Zone<BoxCollider>(check, "", size);
    auto& piece = root.Add<StickBarrier>();
    piece.stickObj = &tap;
    piece.colliControl = &check.Add<ColliControl>();
    return root;
}

// A stick that slides between where it stands and "to", a place of the map.
template <class Kind>
Node& BuildStick(Node& map, const PieceSetup& setup, std::string_view look) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    const Vec2 size = SizeOr(setup, {3, 0.4f});
    // Without "to" both ends fall on the same spot and the stick has nowhere to slide.
    const Vec2 to = Point(setup, "to").value_or(setup.position);
    Node& pos1 = Child(root, "pos1");
    // "to" is given in the map's space, while pos2 is a child of a root that may be turned, so the
    // point goes out to the world and back into the root. A root at (1, 2) turned by 90 with "to"
    // (1, 5) gets pos2 at (3, 0).
    Node& pos2 = Child(root, "pos2", root.LocalToWorld().Inverse() * (map.LocalToWorld() * to));
    Node& part = Child(root, "centerTrans");
    part.Add<Body>(Body::Kind::Kinematic);
    Collider& box = Solid<BoxCollider>(part, kPin, size);
    Bar(part, look, size, kPieceOrder);
    Picture(Child(part, "knob"), std::string(look) + "_knob", kPieceOrder);
    Click2dItem& tap = Tappable(part, size);
    auto& piece = root.Add<Kind>();
    // The two kinds name the tapped part differently, and MoveStick also wants the moving node.
    // The choice must be made at compile time, as neither branch need compile for the other kind.
    if constexpr (std::is_same_v<Kind, MoveStick>) {
        piece.centerTrans = &part;
        piece.stickObj = &tap;
    } else {
        piece.stick = &tap;
    }
    piece.colliControl = &box;
    piece.pos1 = &pos1;
    piece.pos2 = &pos2;
    return root;
}

Node& BuildMoveStick(Node& map, const PieceSetup& setup) { return BuildStick<MoveStick>(map, setup, "stick"); }
Node& BuildHeadStick(Node& map, const PieceSetup& setup) { return BuildStick<HeadStick>(map, setup, "head_stick"); }

// What stops a pin: a bolted block. "falls" lets it drop when what holds it goes.
Node& BuildBlocker(Node& map, const PieceSetup& setup) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    const Vec2 size = SizeOr(setup, {0.7f, 0.7f});
    if (setup.params["falls"].AsBool().value_or(false)) root.Add<Body>();
    BoxCollider& box = Solid<BoxCollider>(root, kProp, size);
    // The tag is what marks this block as a stop for pins; without it, it would be an ordinary
    // solid box.
    box.tag = std::string(InteracableObj::StickBarrieTag);
    Block(root, "blocker", size, kPieceOrder);
    return root;
}

Node& BuildStone(Node& map, const PieceSetup& setup, std::string_view tag, std::string_view look, float radius) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    auto& body = root.Add<Body>();
    // Mass grows with the area: 0.64 for the small stone and 2.56 for the big one, twice as wide
    // and four times as heavy.
    body.mass = radius * radius * 4;
    body.isBullet = true;
    // Solid and zone carry the same tag, so the stone is recognised whichever of them is met.
    Solid<CircleCollider>(root, kProp, radius).tag = std::string(tag);
    Zone<CircleCollider>(root, tag, radius * 1.05f);
    Picture(root, look, kPieceOrder);
    root.Add<FallingStoneController>();
    return root;
}

Node& BuildSmallStone(Node& map, const PieceSetup& setup) {
    return BuildStone(map, setup, rescue_tag::kSmallStone, "small_stone", kSmallStoneRadius);
}
Node& BuildBigStone(Node& map, const PieceSetup& setup) {
    return BuildStone(map, setup, rescue_tag::kBigStone, "big_stone", kBigStoneRadius);
}

// The two gates: "1" where the piece stands, "2" at "to".
Node& BuildTeleport(Node& map, const PieceSetup& setup) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    // The second gate is placed by a plain difference of map positions, which holds as a local
    // offset just while the root is unturned. From (1, 2) to (4, 2) it stands at (3, 0).
    root.rotation = 0;
    const Vec2 to = Point(setup, "to").value_or(setup.position);
    Ref<Node> gates[2];
    for (int i = 0; i < 2; ++i) {
        // The names are read at play: a falling stone compares the touched gate's name with "1" to
        // know which way it is going.
        Node& gate = Child(root, std::to_string(i + 1), i == 0 ? Vec2{} : to - setup.position);
        Zone<CircleCollider>(gate, rescue_tag::kTeleport, kGateRadius);
        Picture(gate, "teleport", kBackOrder);
        gates[i] = &gate;
    }
    auto& pair = root.Add<TeleportController>();
    pair.teles1 = gates[0];
    pair.teles2 = gates[1];
    return root;
}

// A brick that lava or water takes away on reaching its lock; "links": {"gate": ...} names another piece to take
// away with it.
Node& BuildSwitch(Node& map, const PieceSetup& setup) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    const Vec2 size = SizeOr(setup, {1.2f, 0.5f});
    Node& brick = Child(root, "brickObj");
    Solid<BoxCollider>(brick, kWall, size);
    Slab(brick, "switch_brick", size, kPieceOrder);
    Picture(Child(brick, "key"), "switch_key", kPieceOrder);
    // "lock" is measured from the middle of the piece and turns with it. By default the lock sits
    // 0.4 above the brick's top edge, at 0.65 for a brick 0.5 high.
    Node& lock = Child(root, "lockObj", Point(setup, "lock").value_or(Vec2{0, size.y / 2 + 0.4f}));
    Zone<BoxCollider>(lock, "", Vec2{1.0f, 0.7f});
    Picture(lock, "switch_lock", kPieceOrder);
    auto& piece = root.Add<SwitchBrick>();
    piece.brickObj = &brick;
    // The lock's zone has no controller of its own to act; SwitchBrick hangs its handler on this
    // ColliControl when it starts.
    piece.lockObj = &lock.Add<ColliControl>();
    return root;
}

// Runs after all pieces are built, so the gate may stand later in the map file than the switch. If
// no piece has the name, the switch keeps its own brick.
void LinkSwitch(Node& piece, Node& map, const PieceSetup& setup) {
    Node* gate = PieceNamed(map, Link(setup, "gate"));
    if (!gate) return;
    // The linked piece is the brick, and the switch's own is not needed.
    auto& brick = *piece.Get<SwitchBrick>();
    brick.brickObj->Destroy();
    brick.brickObj = gate;
}

// A rope: strands from where it stands, or from the piece it names ("links": {"from": ...}), to the piece it holds
// ("links": {"to": ...}). A tap on any strand takes the rope away.
Node& BuildRope(Node& map, const PieceSetup& setup) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    // LinkRope lays the strands out as differences of world positions used as local offsets, and a
    // turned root would swing them away. The strands wait until then because the ends may not be
    // built yet.
    root.rotation = 0;
    root.Add<RopeController>();
    return root;
}

void LinkRope(Node& piece, Node& map, const PieceSetup& setup) {
    const BuildScope scope;
    // Either end may be missing. With no "from" the rope starts at its own position; with no "to"
    // it hangs 2 units straight down and holds nothing.
    Node* held = PieceNamed(map, Link(setup, "to"));
    Node* hook = PieceNamed(map, Link(setup, "from"));
    const Vec2 top = hook ? hook->WorldPosition() : map.LocalToWorld() * setup.position;
    const Vec2 bottom = held ? held->WorldPosition() : top - Vec2{0, 2};
    piece.SetWorldPosition(top);
    Picture(Child(piece, "hook"), "rope_hook", kPieceOrder);
    auto& rope = *piece.Get<RopeController>();
    const Vec2 span = bottom - top;
    // A span of 4 gets 11 strands. Two is the least, so a very short rope can still be seen and
    // tapped.
    const int strands = std::max(2, ToInt(span.Length() / kRopeStrand));
    const float sag = Number(setup, "sag", 0.25f) * span.Length();
    // All strands share the angle of the straight line between the ends; the sag shifts them but
    // doesn't turn them.
    const float angle = Degrees(std::atan2(span.y, span.x));
    for (int i = 0; i < strands; ++i) {
        // The half step puts each strand in the middle of its share of the span, so none sits
        // right on an end. The sag term is 0 at the ends and full at t = 0.5: a span of 4 with the
        // default 0.25 dips by 1 there.
        const float t = (ToFloat(i) + 0.5f) / ToFloat(strands);
        // A gentle curve below the straight line; taut ropes give "sag": 0.
        const Vec2 at = span * t + Vec2{0, -sag * 4 * t * (1 - t)};
        Node& strand = Child(piece, "strand" + std::to_string(i), at);
        // Turning by angle - 90 points the picture's own up axis along the span; a rope straight
        // down has angle -90 and strands turned by -180.
        strand.rotation = angle - 90;
        Picture(strand, "rope", kBackOrder);
        rope.ropes.emplace_back(&Tappable(strand, {kRopeStrand, kRopeStrand}));
    }
    // The body may sit on a part and not on the root, as with a pin or a bomb, hence the search
    // below the piece.
    Body* body = held ? held->GetInChildren<Body>() : nullptr;
    if (!body) return;
    // The joint goes on the rope's own node, the one a tap switches off, so that cutting the rope
    // also lets go of what it holds.
    auto& joint = piece.Add<RopeJoint>();
    joint.body = body;
    joint.other = hook ? hook->GetInChildren<Body>() : nullptr;
    // Hung from a body, the anchor is that body's own origin. Without one, even if "from" names a
    // piece, it is the fixed world point where the rope begins.
    joint.otherAnchor = joint.other ? Vec2{} : top;
}

// Two toothed jaws that spring open on the first person to touch them.
Node& BuildSaw(Node& map, const PieceSetup& setup) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    const Vec2 size = SizeOr(setup, {1.2f, 1.2f});
    if (setup.params["falls"].AsBool().value_or(false)) root.Add<Body>();
    // Both carry the tag: whichever the toucher meets first in a step is the one it hears before the trap shuts.
    BoxCollider& base = Solid<BoxCollider>(root, kProp, Vec2{size.x, size.y * 0.3f});
    // For the default height of 1.2 the base fills -0.6 to -0.24, the bottom of the piece. Both
    // boxes must stay on the root, because springing the trap disables the box colliders found on
    // that node alone.
    base.offset = {0, -size.y * 0.35f};
    base.tag = std::string(rescue_tag::kTrap);
    // The zone reaches below the base, or a falling saw that lands on a figure would only rest on it.
    Zone<BoxCollider>(root, rescue_tag::kTrap, Vec2{size.x, size.y + kSawReach}).offset = {0, -kSawReach / 2};
    Picture(root, "saw_base", kPieceOrder);
    Node& arm1 = Child(root, "obj1", {0, -size.y * 0.4f});
    Picture(arm1, "saw_arm", kPieceOrder);
    Node& arm2 = Child(root, "obj2", {0, -size.y * 0.4f});
    // The second jaw is the same picture mirrored, and the two later swing to opposite angles
    // about the same point.
    Picture(arm2, "saw_arm", kPieceOrder).flipX = true;
    auto& trap = root.Add<SawTrapController>();
    trap.obj1 = &arm1;
    trap.obj2 = &arm2;
    return root;
}

Node& BuildChest(Node& map, const PieceSetup& setup) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    const Vec2 size = SizeOr(setup, {1.3f, 1});
    // Keeps the chest upright however it lands.
    root.Add<Body>().freezeRotation = true;
    Solid<BoxCollider>(root, kProp, size).tag = std::string(rescue_tag::kChest);
    Zone<BoxCollider>(root, rescue_tag::kChest, size * 1.05f);
    Picture(root, "chest", kPieceOrder);
    root.Add<ChestController>();
    return root;
}

// A bomb that goes off on meeting the ground, a wall, a prop, the hero or the companion, but not a zombie; its blast
// kills within kBlastRadius.
Node& BuildBomb(Node& map, const PieceSetup& setup) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    // Body and picture sit on a child, beside the blast and not above it: going off switches this
    // child off, which must not take the blast or the controller with it.
    Node& bomb = Child(root, "boom");
    bomb.Add<Body>();
    Solid<CircleCollider>(bomb, kProp, kBombRadius);
    Zone<CircleCollider>(bomb, "", kBombRadius * 1.12f);
    Picture(bomb, "bomb", kPieceOrder);
    Node& blast = Child(root, "explosiveEff");
    // The offset undoes the drop applied when the blast is placed. The blast's node is put
    // kBlastDrop below the bomb, so on an unturned piece the deadly circle is still centred on the
    // bomb.
    Zone<CircleCollider>(blast, rescue_tag::kTrap, Number(setup, "radius", kBlastRadius)).offset = {
        0, BoomController::kBlastDrop};
    auto& effect = blast.Add<SpriteRenderer>(Sprite{}, kEffectSorting);
    // The zone carries the trap tag, so it has to stay off until the bomb goes off.
    blast.SetActive(false);
    auto& piece = root.Add<BoomController>();
    // BoomController's OnCreate already reads boom, so this field must be set before OnCreate
    // runs.
    piece.boom = &bomb.Add<ColliControl>();
    piece.explosiveEff = &effect;
    piece.boomSprites = Resources::LoadSprites("Textures/Rescue/Pieces/blast");
    return root;
}

Node& BuildGenerator(Node& map, const PieceSetup& setup) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    const Vec2 size = SizeOr(setup, {1.6f, 1.4f});
    // The lower half is solid and the zone covers the upper part, so an element has to come in
    // from above: at the default height of 1.4 the solid ends at 0 and the zone spans 0.28 to 0.7.
    Solid<BoxCollider>(root, kWall, Vec2{size.x, size.y * 0.5f}).offset = {0, -size.y * 0.25f};
    Zone<BoxCollider>(root, "", Vec2{size.x * 0.8f, size.y * 0.3f}).offset = {0, size.y * 0.35f};
    Picture(root, "generator", kPieceOrder);
    Node& out = Child(root, "spawnTrans", Point(setup, "out").value_or(Vec2{size.x / 2 + 0.4f, -size.y / 4}));
    auto& generator = root.Add<GeneratorUnit>();
    const std::string type = Text(setup, "type", "lava");
    // Any other word, a misspelt one included, means lava.
    generator.type = type == "water" ? GeneratorUnit::GenerateType::water
                     : type == "gem" ? GeneratorUnit::GenerateType::gem
                                     : GeneratorUnit::GenerateType::lava;
    // This list and the next are indexed by the number of the type, so both must keep the order
    // lava, water, gem.
    generator.iconColor = kGeneratorColours;
    generator.generatePrefabs = {kLavaElement.Path(), kWaterElement.Path(), kGemElement.Path()};
    generator.spawnTrans = &out;
    generator.icon = &Picture(Child(root, "icon", {0, -size.y * 0.1f}), "generator_icon", kPieceOrder + 1);
    return root;
}

Node& BuildGas(Node& map, const PieceSetup& setup) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    auto& body = root.Add<Body>();
    body.gravityScale = 0;
    body.freezeRotation = true;
    // Bounces off the walls so it stays in play; passes through everything else.
    CircleCollider& shell = root.Add<CircleCollider>(kGasRadius * 0.6f);
    // Set by hand rather than through Solid, because the shell needs its own choice of layers to
    // meet.
    shell.layer = kProp;
    shell.meetsLayers = Collider::LayerBit(kWall);
    // Full bounce and no friction let the cloud leave a wall as fast as it came.
    shell.bounciness = 1;
    shell.friction = 0;
    // People are caught by this wider zone, 0.7 against the shell's 0.42, so the gas reaches them
    // although the shell passes through.
    Zone<CircleCollider>(root, "", kGasRadius);
    Picture(root, "gas", kEffectOrder);
    root.Add<GasController>().rig = &body;
    return root;
}

// A marker on the hero's way; only a jump shows, as a spring.
Node& BuildFunction(Node& map, const PieceSetup& setup, std::string_view tag) {
    const BuildScope scope;
    Node& root = Root(map, setup);
    const Vec2 size = SizeOr(setup, {0.5f, 1.5f});
    Zone<BoxCollider>(root, tag, size);
    auto& marker = root.Add<FunctionObj>();
    marker.step = setup.params["step"].AsInt().value_or(0);
    // A marker that says nothing is a jump; a power that says nothing has no action after it.
    const std::string type = Text(setup, "does", tag == rescue_tag::kPower ? "none" : "jump");
    static constexpr std::pair<std::string_view, FunctionObj::Type> kTypes[]{
        {"none", FunctionObj::Type::None},
        {"jump", FunctionObj::Type::Jump},
        {"move", FunctionObj::Type::Move},
        {"stop", FunctionObj::Type::Stop},
        {"turn and stop", FunctionObj::Type::ChangeDirAndStop},
        {"turn", FunctionObj::Type::ChangeDir},
    };
    // An unknown word matches nothing and leaves the type that FunctionObj starts with.
    for (const auto& [name, kind] : kTypes)
        if (name == type) marker.functionType = kind;
    if (tag == rescue_tag::kPower)
        Picture(root, "power", kPieceOrder);
    else if (marker.functionType == FunctionObj::Type::Jump)
        Picture(Child(root, "spring", {0, -size.y / 2 + 0.15f}), "spring", kPieceOrder);
    return root;
}

Node& BuildMarker(Node& map, const PieceSetup& setup) { return BuildFunction(map, setup, rescue_tag::kFunction); }
Node& BuildPower(Node& map, const PieceSetup& setup) { return BuildFunction(map, setup, rescue_tag::kPower); }

// A new kind needs a row here to be found. Rows with no link function leave it null, so callers
// must test it before the second pass.
constexpr PieceBuilder kBuilders[]{
    {"pin", BuildPin},
    {"stick", BuildMoveStick},
    {"head stick", BuildHeadStick},
    {"blocker", BuildBlocker},
    {"lava", BuildLava},
    {"water", BuildWater},
    {"gem", BuildGem},
    {"generator", BuildGenerator},
    {"gas", BuildGas},
    {"small stone", BuildSmallStone},
    {"big stone", BuildBigStone},
    {"teleport", BuildTeleport},
    {"switch", BuildSwitch, LinkSwitch},
    {"rope", BuildRope, LinkRope},
    {"saw", BuildSaw},
    {"chest", BuildChest},
    {"bomb", BuildBomb},
    {"marker", BuildMarker},
    {"power", BuildPower},
};

}  // namespace

std::span<const PieceBuilder> PieceBuilders() { return kBuilders; }

const PieceBuilder* FindPieceBuilder(std::string_view kind) {
    // The match is exact, case and spaces included. Searching an array gives a plain pointer, so a
    // hit can be returned as it is, and it stays valid because the table is static.
    const auto found = std::ranges::find(kBuilders, kind, &PieceBuilder::kind);
    return found == std::end(kBuilders) ? nullptr : found;
}

}  // namespace wk
