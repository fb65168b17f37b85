// A few pieces of a rescue map, made from map-file entries and played through the real physics, held on the first
// screen of a launched game where nothing else moves.
#pragma once

#include "engine/core/stage.hpp"
#include "engine/physics/body.hpp"
#include "rescue/map/map_level_manager.hpp"
#include "rescue/map/map_template.hpp"
#include "rescue/map/rescue_tags.hpp"
#include "rescue/pieces/piece_builders.hpp"
#include "rescue/pieces/unit.hpp"
#include "support/game_test.hpp"

namespace wk {

class PiecesTest : public GameTest {
protected:
    PiecesTest() {
        Launch({.isHostUp = false});
        // The first screen's loading panel would take the taps.
        if (Node* panel = Stage::Kept().Find("loadPanel")) panel->SetActive(false);
        map = &Stage::Scene().AddChild("Map");
        map->Add<MapLevelManager>();
    }

    // The entries of a map file's "pieces", as a JSON array; built and then linked, as a map is.
    void Build(std::string_view pieces) {
        std::string error;
        const auto parsed = ParseMapTemplate(R"({"quest": "Beauty", "pieces": )" + std::string(pieces) + "}", &error);
        ASSERT_TRUE(parsed) << error;
        std::vector<std::pair<const PieceBuilder*, Node*>> built;
        for (const PieceTemplate& piece : parsed->pieces) {
            const PieceBuilder* builder = FindPieceBuilder(piece.kind);
            ASSERT_NE(builder, nullptr) << piece.kind;
            built.emplace_back(builder, &builder->build(*map, Spec(piece)));
        }
        for (std::size_t i = 0; i < built.size(); ++i)
            if (built[i].first->link) built[i].first->link(*built[i].second, *map, Spec(parsed->pieces[i]));
    }

    // A fixed floor or wall, as the map's own walls are.
    Node& Wall(Vec2 at, Vec2 size) {
        Node& wall = map->AddChild("wall");
        wall.SetLocalPosition(at);
        rescue_layer::Place(wall.Add<BoxCollider>(size), rescue_layer::kWall);
        return wall;
    }

    // A zone that stands for a person's, and remembers what touched it.
    struct Probe : ContactListener {
        std::vector<std::string> touched;
        void OnTriggerEnter(Collider& other) override { touched.push_back(other.tag); }
    };
    Probe& Person(Vec2 at, std::string_view tag, Vec2 size = {0.8f, 1.6f}) {
        Node& node = map->AddChild(std::string(tag));
        node.SetLocalPosition(at);
        auto& zone = node.Add<BoxCollider>(size);
        zone.isTrigger = true;
        zone.tag = std::string(tag);
        rescue_layer::Place(zone, rescue_layer::kZone);
        return node.Add<Probe>();
    }

    Node& Piece(std::string_view name) const {
        Node* found = map->Find(name);
        Require(found != nullptr, "no piece named " + std::string(name));
        return *found;
    }

    template <class T>
    std::vector<T*> All() const {
        return map->GetAllInChildren<T>();
    }

    // Frames until `done` holds, or the seconds run out; the seconds it took.
    double Until(const std::function<bool()>& done, double seconds = 5) {
        const double start = Time::Real();
        while (!done() && Time::Real() - start < seconds) RunFrames(1);
        return Time::Real() - start;
    }

    Node* map = nullptr;

private:
    static PieceSpec Spec(const PieceTemplate& piece) {
        return {.kind = piece.kind,
                .name = piece.name.empty() ? std::string_view(piece.kind) : std::string_view(piece.name),
                .position = piece.at,
                .size = piece.size.value_or(Vec2{1, 1}),
                .rotation = piece.rotation,
                .params = piece.members};
    }
};

}  // namespace wk
