/*
 * Ties the kind names used in map files to the functions that make figures and walls, and adds the
 * sprites for the power glow and for shots. A builder first places a named node right under the
 * map root, where links and keys look for it, and then fills it. Settings are read from the
 * piece's params, with a default for whatever is absent.
 */
#include "rescue/people/rescue_figures.hpp"

#include <array>

#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "rescue/enemies/hero_rescue_enermy.hpp"
#include "rescue/map/piece_registry.hpp"
#include "rescue/map/rescue_tags.hpp"
#include "rescue/people/hero_rescue_beauty.hpp"
#include "rescue/people/hero_rescue_player.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kCanvasUnits = 100;  // a world unit

Node& Placed(Node& map, const PieceSetup& setup) {
    Node& node = map.AddChild(std::string(setup.name));
    node.SetLocalPosition(setup.position);
    node.rotation = setup.rotation;
    return node;
}

// Only "left" turns a figure; a missing or different value leaves it facing right.
bool FacesLeft(const PieceSetup& setup) { return setup.params["face"].AsString().value_or("right") == "left"; }

// A figure that needs nothing of its map entry but its place and the way it faces.
template <class Figure>
Node& BuildFigure(Node& map, const PieceSetup& setup) {
    Node& node = Placed(map, setup);
    Figure::Build(node, FacesLeft(setup));
    return node;
}

Node& BuildRange(Node& map, const PieceSetup& setup) {
    Node& node = Placed(map, setup);
    // A gunner whose entry gives no bullet count gets 3.
    HeroRescueRangeZombie::Build(node, FacesLeft(setup), setup.params["bullets"].AsInt().value_or(3));
    return node;
}

// A fixed block of rock, brick or earth, at its centre.
Node& BuildWall(Node& map, const PieceSetup& setup) {
    Node& node = Placed(map, setup);
    // The box has no offset, so a wall's position is its middle, whereas a figure's position is
    // its feet.
    auto& box = node.Add<BoxCollider>(setup.size);
    rescue_layer::Place(box, rescue_layer::kWall);
    const std::string look = setup.params["look"].AsString().value_or("rock");
    Node& canvas = kit::WorldCanvas(node, "look", {}, OnLayer(Layer::World, 2));
    // The picture is sized in canvas units to cover the box: a wall of 2 by 1 gets 200 by 100. The
    // look ends the sprite's name, so "rock" loads "Rescue/wall_rock".
    Image& image =
        kit::Picture(canvas, "block", at::Centre(0, 0, setup.size.x * kCanvasUnits, setup.size.y * kCanvasUnits),
                     "Rescue/wall_" + look);
    image.sliceScale = 0.5f;
    return node;
}

// The count must match the rows: with too few rows the rest would be blank entries, and too many
// do not compile. This table is searched before the puzzle pieces, so a kind listed here hides the
// same kind there.
constexpr std::array<PieceBuilder, 7> kFigures{{
    {"hero", BuildFigure<HeroRescuePlayer>},
    {"companion", BuildFigure<HeroRescueBeauty>},
    {"hound", BuildFigure<HeroRescueAnimalZombie>},
    {"brute", BuildFigure<HeroRescueMelleZombie>},
    {"gunner", BuildRange},
    {"dragon", BuildFigure<HeroRescueDragonZombie>},
    {"wall", BuildWall},
}};

}  // namespace

std::span<const PieceBuilder> FigureBuilders() { return kFigures; }

namespace figure_look {

Node& AddPowerGlow(Node& figure, Vec2 size) {
    Node& glow = figure.AddChild("powerEffect");
    // Centred on the figure and scaled by its height: 1.6 gives about 1.33.
    glow.SetLocalPosition({0, size.y / 2});
    glow.SetScale(size.y / 1.2f);
    glow.Add<SpriteRenderer>(kit::Art("Rescue/power_glow"), OnLayer(Layer::World, 0));
    glow.SetAsFirstSibling();
    return glow;
}

void AddShotLook(Node& shot, std::string_view look, float radius) {
    Node& node = shot.AddChild("look");
    // A radius of 0.25 shows the sprite at its own scale, and 0.5 doubles it.
    node.SetScale(radius / 0.25f);
    node.Add<SpriteRenderer>(kit::Art("Rescue/" + std::string(look)), OnLayer(Layer::World, 5));
}

}  // namespace figure_look

}  // namespace wk
