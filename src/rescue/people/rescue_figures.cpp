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

Node& Placed(Node& map, const PieceSpec& spec) {
    Node& node = map.AddChild(std::string(spec.name));
    node.SetLocalPosition(spec.position);
    node.rotation = spec.rotation;
    return node;
}

bool FacesLeft(const PieceSpec& spec) { return spec.params["face"].AsString().value_or("right") == "left"; }

Node& BuildHero(Node& map, const PieceSpec& spec) {
    Node& node = Placed(map, spec);
    HeroRescuePlayer::Build(node, FacesLeft(spec));
    return node;
}

Node& BuildBeauty(Node& map, const PieceSpec& spec) {
    Node& node = Placed(map, spec);
    HeroRescueBeauty::Build(node, FacesLeft(spec));
    return node;
}

Node& BuildAnimal(Node& map, const PieceSpec& spec) {
    Node& node = Placed(map, spec);
    HeroRescueAnimalZombie::Build(node, FacesLeft(spec));
    return node;
}

Node& BuildMelle(Node& map, const PieceSpec& spec) {
    Node& node = Placed(map, spec);
    HeroRescueMelleZombie::Build(node, FacesLeft(spec));
    return node;
}

Node& BuildRange(Node& map, const PieceSpec& spec) {
    Node& node = Placed(map, spec);
    HeroRescueRangeZombie::Build(node, FacesLeft(spec), spec.params["bullets"].AsInt().value_or(3));
    return node;
}

Node& BuildDragon(Node& map, const PieceSpec& spec) {
    Node& node = Placed(map, spec);
    HeroRescueDragonZombie::Build(node, FacesLeft(spec));
    return node;
}

// A fixed block of rock, brick or earth, at its centre.
Node& BuildWall(Node& map, const PieceSpec& spec) {
    Node& node = Placed(map, spec);
    auto& box = node.Add<BoxCollider>(spec.size);
    rescue_layer::Place(box, rescue_layer::kWall);
    const std::string look = spec.params["look"].AsString().value_or("rock");
    Node& canvas = kit::WorldCanvas(node, "look", {}, OnLayer(Layer::World, 2));
    Image& image =
        kit::Picture(canvas, "block", at::Centre(0, 0, spec.size.x * kCanvasUnits, spec.size.y * kCanvasUnits),
                     "Rescue/wall_" + look);
    image.sliceScale = 0.5f;
    return node;
}

constexpr std::array<PieceBuilder, 7> kFigures{{
    {"hero", BuildHero},
    {"companion", BuildBeauty},
    {"hound", BuildAnimal},
    {"brute", BuildMelle},
    {"gunner", BuildRange},
    {"dragon", BuildDragon},
    {"wall", BuildWall},
}};

}  // namespace

std::span<const PieceBuilder> FigureBuilders() { return kFigures; }

namespace figure_look {

Node& AddPowerGlow(Node& figure, Vec2 size) {
    Node& glow = figure.AddChild("powerEffect");
    glow.SetLocalPosition({0, size.y / 2});
    glow.SetScale(size.y / 1.2f);
    glow.Add<SpriteRenderer>(kit::Art("Rescue/power_glow"), OnLayer(Layer::World, 0));
    glow.SetAsFirstSibling();
    return glow;
}

void AddShotLook(Node& shot, std::string_view look, float radius) {
    Node& node = shot.AddChild("look");
    node.SetScale(radius / 0.25f);
    node.Add<SpriteRenderer>(kit::Art("Rescue/" + std::string(look)), OnLayer(Layer::World, 5));
}

}  // namespace figure_look

}  // namespace wk
